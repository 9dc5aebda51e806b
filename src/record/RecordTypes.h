#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the components of the trainer's record and the debrief for scene data.
void RegisterRecordTypes(platform::TypeRegistry& types);
