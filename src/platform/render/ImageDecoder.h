#pragma once

#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Assets;
class Texture;

// The drawing layer's image decoder: PNG and JPEG as Texture::Decode reads them, SVG drawings (the
// game's sprites) and the other formats SDL_image knows through SDL_image.
class ImageDecoder {
  public:
    // Readies the decoders; call on the main thread before the first decode on any thread.
    static void Prepare();
    // Fails when the bytes are not an image.
    static Result<std::shared_ptr<Texture>> Decode(std::string path, std::string_view bytes);
    // Makes the assets decode their textures and sprites with it.
    static void RegisterLoaders(Assets& assets);
};

}  // namespace platform
