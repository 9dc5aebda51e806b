#include "platform/assets/Texture.h"

#include "platform/data/Xml.h"

#include <png.h>
#include <turbojpeg.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

namespace platform {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegStart[3] = {0xff, 0xd8, 0xff};

bool StartsWith(std::string_view bytes, const unsigned char* prefix, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

Result<std::shared_ptr<Texture>> DecodePng(std::string path, std::string_view bytes) {
    // The simplified interface reports errors in the image record rather than by jumping out.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return Error(image.message);
    const auto freeImage = [](png_image* p) {
        png_image_free(p);
    };
    const std::unique_ptr<png_image, decltype(freeImage)> reading(&image, freeImage);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return Error(image.message);
    return std::make_shared<Texture>(std::move(path), static_cast<int>(image.width),
                                     static_cast<int>(image.height), std::move(pixels));
}

Result<std::shared_ptr<Texture>> DecodeJpeg(std::string path, std::string_view bytes) {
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
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(decoder.get(), data, size, pixels.data(), width, 0, height, TJPF_RGBA, 0) != 0)
        return Error(tjGetErrorStr2(decoder.get()));
    return std::make_shared<Texture>(std::move(path), width, height, std::move(pixels));
}

struct Size {
    int width;
    int height;
};

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// The header chunk (IHDR) right after the signature holds the size, big-endian.
std::optional<Size> PngSize(std::string_view bytes) {
    if (!StartsWith(bytes, kPngSignature, sizeof kPngSignature) || bytes.size() < 24) return std::nullopt;
    auto word = [&](std::size_t at) {
        return static_cast<int>(Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 |
                                Byte(bytes, at + 3));
    };
    return Size{word(16), word(20)};
}

// A frame header (SOF0 to SOF15, but not DHT, JPG or DAC) holds the size.
std::optional<Size> JpegSize(std::string_view bytes) {
    if (!StartsWith(bytes, kJpegStart, 2)) return std::nullopt;
    std::size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (Byte(bytes, at) != 0xff) return std::nullopt;
        const unsigned marker = Byte(bytes, at + 1);
        const std::size_t length = Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return Size{static_cast<int>(Byte(bytes, at + 7) << 8 | Byte(bytes, at + 8)),
                        static_cast<int>(Byte(bytes, at + 5) << 8 | Byte(bytes, at + 6))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// "1280", "1280px": a length in pixels.
std::optional<int> Pixels(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    const std::string_view unit(end, static_cast<std::size_t>(text->data() + text->size() - end));
    if (error != std::errc() || value <= 0 || (!unit.empty() && unit != "px")) return std::nullopt;
    return static_cast<int>(value + 0.5);
}

std::optional<Size> SvgSize(std::string_view bytes) {
    const auto document = ParseXml(bytes);
    if (!document) return std::nullopt;
    const XmlElement root = document->root();
    const auto width = Pixels(root.Attribute("width"));
    const auto height = Pixels(root.Attribute("height"));
    if (root.name() != "svg" || !width || !height) return std::nullopt;
    return Size{*width, *height};
}

}  // namespace

Result<std::shared_ptr<Texture>> Texture::SizeOnly(std::string path, std::string_view bytes) {
    std::optional<Size> size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) size = SvgSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0)
        return Error("not a PNG, JPEG or SVG image whose size can be read");
    return std::make_shared<Texture>(std::move(path), size->width, size->height, std::vector<std::uint8_t>());
}

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(path)), width_(width), height_(height), pixels_(std::move(pixels)) {}

bool Texture::CanDecode(std::string_view bytes) {
    return StartsWith(bytes, kPngSignature, sizeof kPngSignature) ||
           StartsWith(bytes, kJpegStart, sizeof kJpegStart);
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::string path, std::string_view bytes) {
    if (StartsWith(bytes, kPngSignature, sizeof kPngSignature)) return DecodePng(std::move(path), bytes);
    if (StartsWith(bytes, kJpegStart, sizeof kJpegStart)) return DecodeJpeg(std::move(path), bytes);
    return Error("not a PNG or JPEG image");
}

}  // namespace platform
