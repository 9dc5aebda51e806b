#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the component types of the platform shell that scene data may name.
void RegisterShellTypes(platform::TypeRegistry& types);
