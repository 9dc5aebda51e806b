#include "platform/assets/ImageHeader.h"

#include "platform/data/NumberText.h"
#include "platform/data/Xml.h"

#include <cmath>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Sides past this are refused outright: no device holds such an image, and the arithmetic stays exact.
constexpr double kLongestSide = 1 << 30;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

Result<ImageHeader> Sized(ImageHeader::Format format, double width, double height) {
    if (!(width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide))
        return Error("the image declares no usable size");
    return ImageHeader{format, static_cast<std::uint64_t>(std::ceil(width)),
                       static_cast<std::uint64_t>(std::ceil(height))};
}

Result<ImageHeader> PngHeader(std::string_view bytes) {
    // The IHDR chunk comes first: its length, its name, then width and height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return Error("a PNG image without its header");
    return Sized(ImageHeader::Format::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Result<ImageHeader> JpegHeader(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return Error("a JPEG image whose markers are broken");
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        const std::size_t length = BigEndian(bytes, at + 2, 2);
        if (IsStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) break;
            return Sized(ImageHeader::Format::Jpeg, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        if (length < 2) return Error("a JPEG image whose markers are broken");
        at += 2 + length;
    }
    return Error("a JPEG image without its size");
}

// A length as SVG writes it, in pixels; none when it is missing, relative (%, em, ex) or unreadable.
std::optional<double> SvgLength(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view value = *text;
    while (!value.empty() && value.front() == ' ')
        value.remove_prefix(1);
    double number = 0;
    const char* end = NumberText::Read(value.data(), value.data() + value.size(), number);
    if (!end || !std::isfinite(number)) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(value.data() + value.size() - end));
    while (!unit.empty() && unit.back() == ' ')
        unit.remove_suffix(1);
    constexpr double kDotsPerInch = 96;
    if (unit.empty() || unit == "px") return number;
    if (unit == "pt") return number * kDotsPerInch / 72;
    if (unit == "pc") return number * kDotsPerInch / 6;
    if (unit == "mm") return number * kDotsPerInch / 25.4;
    if (unit == "cm") return number * kDotsPerInch / 2.54;
    if (unit == "in") return number * kDotsPerInch;
    return std::nullopt;
}

// The width and height of "min-x min-y width height".
std::optional<std::pair<double, double>> ViewBoxSize(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string spaced(*text);
    for (char& c : spaced) {
        if (c == ',') c = ' ';
    }
    double numbers[4] = {};
    const char* at = spaced.data();
    const char* end = spaced.data() + spaced.size();
    for (double& number : numbers) {
        while (at < end && *at == ' ')
            ++at;
        at = NumberText::Read(at, end, number);
        if (!at) return std::nullopt;
    }
    return std::pair{numbers[2], numbers[3]};
}

Result<ImageHeader> SvgHeader(std::string_view bytes) {
    const auto document = ParseXml(bytes);
    if (!document || document->root().name() != "svg") return Error("not a PNG, JPEG or SVG image");
    const XmlElement root = document->root();
    auto width = SvgLength(root.Attribute("width"));
    auto height = SvgLength(root.Attribute("height"));
    // As the drawing does: a side that is missing or not positive comes from the view box.
    const auto box = ViewBoxSize(root.Attribute("viewBox"));
    if (!width || *width <= 0) width = box ? std::optional(box->first) : std::nullopt;
    if (!height || *height <= 0) height = box ? std::optional(box->second) : std::nullopt;
    if (!width || !height) return Error("an SVG image that does not say its size in pixels");
    return Sized(ImageHeader::Format::Svg, *width, *height);
}

}  // namespace

Result<ImageHeader> ImageHeader::Read(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return PngHeader(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return JpegHeader(bytes);
    return SvgHeader(bytes);
}

}  // namespace platform
