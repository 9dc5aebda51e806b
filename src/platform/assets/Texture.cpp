#include "platform/assets/Texture.h"

#include "platform/assets/ImageHeader.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <string>

namespace platform {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegStart[3] = {0xff, 0xd8, 0xff};

bool StartsWith(std::string_view bytes, const unsigned char* prefix, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

Result<std::shared_ptr<Texture>> DecodePng(std::string path, std::string_view bytes,
                                           std::uint64_t maxPixels) {
    // The simplified interface reports errors in the image record rather than by jumping out.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return Error(image.message);
    const auto freeImage = [](png_image* p) {
        png_image_free(p);
    };
    const std::unique_ptr<png_image, decltype(freeImage)> reading(&image, freeImage);
    TRY(Texture::CheckSize(image.width, image.height, maxPixels));
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return Error(image.message);
    return std::make_shared<Texture>(std::move(path), static_cast<int>(image.width),
                                     static_cast<int>(image.height), std::move(pixels));
}

Result<std::shared_ptr<Texture>> DecodeJpeg(std::string path, std::string_view bytes,
                                            std::uint64_t maxPixels) {
    const auto destroy = [](void* handle) {
        tjDestroy(handle);
    };
    const std::unique_ptr<void, decltype(destroy)> decoder(tjInitDecompress(), destroy);
    if (!decoder) return Error(tjGetErrorStr2(nullptr));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colourSpace) != 0)
        return Error(tjGetErrorStr2(decoder.get()));
    TRY(Texture::CheckSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), maxPixels));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(decoder.get(), data, size, pixels.data(), width, 0, height, TJPF_RGBA, 0) != 0)
        return Error(tjGetErrorStr2(decoder.get()));
    return std::make_shared<Texture>(std::move(path), width, height, std::move(pixels));
}

}  // namespace

Result<std::shared_ptr<Texture>> Texture::SizeOnly(std::string path, std::string_view bytes,
                                                   std::uint64_t maxPixels) {
    TRY_ASSIGN(const ImageHeader header, ImageHeader::Read(bytes));
    TRY(CheckSize(header.width, header.height, maxPixels));
    if (header.width == 0 || header.height == 0) return Error("the image declares no size");
    return std::make_shared<Texture>(std::move(path), static_cast<int>(header.width),
                                     static_cast<int>(header.height), std::vector<std::uint8_t>());
}

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), width_(width), height_(height), pixels_(std::move(pixels)), kept_(true) {}

Texture::Texture(std::string path, int width, int height, PixelReader read)
    : Asset(std::move(path)), width_(width), height_(height), reader_(std::move(read)) {}

void Texture::Read(const PixelUse& use) const {
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    bool used = false;
    reader_([&](std::span<const std::uint8_t> pixels) {
        if (pixels.size() != bytes || used) return;
        used = true;
        use(pixels);
    });
    // A reader that could give nothing of the promised size leaves the image transparent.
    if (!used) use(std::vector<std::uint8_t>(bytes, 0));
}

void Texture::KeepPixels() const {
    std::lock_guard lock(reading_);
    if (kept_.load(std::memory_order_relaxed)) return;
    Read([this](std::span<const std::uint8_t> pixels) { pixels_.assign(pixels.begin(), pixels.end()); });
    kept_.store(true, std::memory_order_release);
}

void Texture::UsePixels(const PixelUse& use) const {
    if (!kept_.load(std::memory_order_acquire)) {
        std::unique_lock lock(reading_);
        if (!kept_.load(std::memory_order_relaxed)) {
            Read(use);
            return;
        }
    }
    use(pixels_);
}

bool Texture::CanDecode(std::string_view bytes) {
    return StartsWith(bytes, kPngSignature, sizeof kPngSignature) ||
           StartsWith(bytes, kJpegStart, sizeof kJpegStart);
}

Result<void> Texture::CheckSize(std::uint64_t width, std::uint64_t height, std::uint64_t maxPixels) {
    if (width == 0 || height == 0 || width <= maxPixels / height) return {};
    return Error("the image is " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels, more than the " + std::to_string(maxPixels) + " allowed");
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::string path, std::string_view bytes,
                                                 std::uint64_t maxPixels) {
    if (!CanDecode(bytes)) return Error("not a PNG or JPEG image");
    // The header is read first, by a reader of its own, before the decoder is given anything.
    TRY_ASSIGN(const ImageHeader header, ImageHeader::Read(bytes));
    TRY(CheckSize(header.width, header.height, maxPixels));
    if (header.format == ImageHeader::Format::Png) return DecodePng(std::move(path), bytes, maxPixels);
    return DecodeJpeg(std::move(path), bytes, maxPixels);
}

}  // namespace platform
