#pragma once

#include "platform/assets/Texture.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Assets;
class RasterCache;

// The drawing layer's image decoder: PNG and JPEG as Texture::Decode reads them, and SVG drawings (the
// game's sprites) through SDL_image. No other format is taken: each is read from its header first, so
// that an image declaring more pixels than allowed is refused before it is drawn.
class ImageDecoder {
  public:
    // Fails when the bytes are not a PNG, JPEG or SVG image, or declare more than `maxPixels` pixels. An
    // SVG drawing is taken from `cache` when it holds it (its pixels read when first asked for), and kept
    // there once drawn.
    static Result<std::shared_ptr<Texture>> Decode(std::string path, std::string_view bytes,
                                                   std::uint64_t maxPixels = Texture::kDefaultMaxPixels,
                                                   const std::shared_ptr<RasterCache>& cache = nullptr);
    // Makes the assets decode their textures and sprites with it, keeping drawings in `cache` if given.
    static void RegisterLoaders(Assets& assets, std::shared_ptr<RasterCache> cache = nullptr);
};

}  // namespace platform
