#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the component types of the sponsored ads that scene data may name.
void RegisterAdsTypes(platform::TypeRegistry& types);
