#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the inspection game's components and value types for scene data.
void RegisterGameTypes(platform::TypeRegistry& types);
