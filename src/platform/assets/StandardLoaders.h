#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Assets;
class Texture;

// Makes a texture of an image file's bytes; fails when they are not one or declare more than `maxPixels`.
// Called from the loader threads.
using ImageDecode = std::function<Result<std::shared_ptr<Texture>>(std::string path, std::string_view bytes,
                                                                   std::uint64_t maxPixels)>;

// Textures and sprites (found below the asset root or its Sprites folder) and text resources (.txt,
// .json, .xml). Images are decoded by Texture::Decode (PNG, JPEG) until the drawing layer brings its
// own decoder, which also reads SVG (RegisterImageLoaders).
void RegisterStandardLoaders(Assets& assets);
// Textures and sprites decoded by `decode`, in place of the ones before.
void RegisterImageLoaders(Assets& assets, ImageDecode decode);

}  // namespace platform
