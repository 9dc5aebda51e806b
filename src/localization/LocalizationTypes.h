#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the component types of the localization subsystem that scene data may name.
void RegisterLocalizationTypes(platform::TypeRegistry& types);
