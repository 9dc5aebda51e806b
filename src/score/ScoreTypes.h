#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the score panel and the score displays for scene data.
void RegisterScoreTypes(platform::TypeRegistry& types);
