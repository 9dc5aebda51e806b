#include "platform/render/ImageDecoder.h"

#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "platform/render/SdlResources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

// SVG, and whatever else SDL_image recognises.
Result<std::shared_ptr<Texture>> DecodeWithSdlImage(std::string path, std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPtr<SDL_Surface> decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) return Error(IMG_GetError());
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Error(SDL_GetError());
    const int width = rgba->w;
    const int height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    SDL_LockSurface(rgba.get());
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return std::make_shared<Texture>(std::move(path), width, height, std::move(pixels));
}

}  // namespace

void ImageDecoder::Prepare() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Result<std::shared_ptr<Texture>> ImageDecoder::Decode(std::string path, std::string_view bytes) {
    if (Texture::CanDecode(bytes)) return Texture::Decode(std::move(path), bytes);
    return DecodeWithSdlImage(std::move(path), bytes);
}

void ImageDecoder::RegisterLoaders(Assets& assets) {
    Prepare();
    RegisterImageLoaders(assets, &ImageDecoder::Decode);
}

}  // namespace platform
