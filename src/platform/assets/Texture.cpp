#include "platform/assets/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), width_(width), height_(height), pixels_(std::move(pixels)) {}

void Texture::PrepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::string path, std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) return Error(IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Error(SDL_GetError());
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(std::move(path), width, height, std::move(pixels));
}

}  // namespace platform
