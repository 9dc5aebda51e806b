#include "platform/render/ImageDecoder.h"

#include "platform/assets/ImageHeader.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "platform/render/SdlResources.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/storage/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace {

// What the cache's entries were drawn by: another version of the drawing library may draw otherwise.
const std::string& SvgRasterizer() {
    static const std::string name = "SVG to RGBA32 by SDL_image " + std::to_string(SDL_IMAGE_MAJOR_VERSION) +
                                    "." + std::to_string(SDL_IMAGE_MINOR_VERSION) + "." +
                                    std::to_string(SDL_IMAGE_PATCHLEVEL);
    return name;
}

// SDL_image's SVG reader. The library (and the eleven it brings) is opened the first time a drawing has
// to be drawn, not at start-up: a start whose sprites all come from the cache never maps it.
Result<decltype(IMG_LoadSVG_RW)*> SvgReader() {
    static const Result<SharedLibrary> library = SharedLibrary::Open(SDL2_IMAGE_LIBRARY);
    if (!library) return library.error();
    return library->Find<decltype(IMG_LoadSVG_RW)>("IMG_LoadSVG_RW");
}

// The drawing, drawn at the size its header gives, as RGBA rows from the top.
Result<std::vector<std::uint8_t>> DrawSvg(std::string_view bytes, std::uint64_t maxPixels, int& width,
                                          int& height) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Error("the image file is too large");
    TRY_ASSIGN(const auto readSvg, SvgReader());
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPtr<SDL_Surface> decoded(stream ? readSvg(stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    if (!decoded) return Error(IMG_GetError());
    TRY(Texture::CheckSize(static_cast<std::uint64_t>(decoded->w), static_cast<std::uint64_t>(decoded->h),
                           maxPixels));
    // The rasterizer already gives RGBA bytes on most machines; only other layouts are converted.
    SdlPtr<SDL_Surface> converted;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return Error(SDL_GetError());
    }
    SDL_Surface* const rgba = converted ? converted.get() : decoded.get();
    width = rgba->w;
    height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    SDL_LockSurface(rgba);
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    return pixels;
}

// An SVG drawing at the size its header gives: from the cache when it holds it, else drawn (and kept).
Result<std::shared_ptr<Texture>> DecodeSvg(std::string path, std::string_view bytes, std::uint64_t maxPixels,
                                           SpriteCache* cache) {
    TRY_ASSIGN(const ImageHeader header, ImageHeader::Read(bytes));
    if (header.format != ImageHeader::Format::Svg) return Error("not a PNG, JPEG or SVG image");
    TRY(Texture::CheckSize(header.width, header.height, maxPixels));
    SpriteCache::Key key{SvgRasterizer(), bytes, static_cast<int>(header.width),
                         static_cast<int>(header.height)};
    if (cache) {
        if (auto pixels = cache->Find(key))
            return std::make_shared<Texture>(std::move(path), key.width, key.height, *std::move(pixels));
    }
    int width = 0, height = 0;
    TRY_ASSIGN(std::vector<std::uint8_t> pixels, DrawSvg(bytes, maxPixels, width, height));
    // Kept under the size it was asked for by its header; a drawing that came out at another size is
    // drawn again next time rather than taken for the wrong one.
    auto drawn = std::make_shared<Texture>(std::move(path), width, height, std::move(pixels));
    if (cache && width == key.width && height == key.height) cache->Store(key, drawn);
    return drawn;
}

}  // namespace

Result<std::shared_ptr<Texture>> ImageDecoder::Decode(std::string path, std::string_view bytes,
                                                      std::uint64_t maxPixels, SpriteCache* cache) {
    if (Texture::CanDecode(bytes)) return Texture::Decode(std::move(path), bytes, maxPixels);
    return DecodeSvg(std::move(path), bytes, maxPixels, cache);
}

void ImageDecoder::RegisterLoaders(Assets& assets, std::shared_ptr<SpriteCache> cache) {
    // The loaders hold the cache: a load still running on a worker thread may use it at shut-down.
    RegisterImageLoaders(assets, [cache](std::string path, std::string_view bytes, std::uint64_t maxPixels) {
        return Decode(std::move(path), bytes, maxPixels, cache.get());
    });
}

}  // namespace platform
