#include "platform/render/ImageDecoder.h"

#include "platform/assets/ImageHeader.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SdlResources.h"
#include "platform/runtime/SharedLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace {

void RemoveClosingBrackets(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string value = attribute.value();
        if (value.find('>') == std::string::npos) continue;
        value.erase(std::remove(value.begin(), value.end(), '>'), value.end());
        attribute.set_value(value.c_str());
    }
}

// Every attribute of these names; the XML reader keeps a name given twice, and the decoder reads the last.
void RemoveAll(pugi::xml_node node, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        while (node.remove_attribute(name)) {}
    }
}

// The drawing written again for the SVG decoder, which reads XML its own way and keeps (leaks) what it
// read whenever it finds no positive size in it: its width and height are given first, as the pixels
// the header says; no attribute value keeps a ">", at which the decoder would end the tag (none of the
// values it draws with has one); a drawing nested inside keeps no size of its own, which the decoder
// would take for the whole drawing's; and CDATA sections become plain text, as the decoder would read
// the tags written in them. None when the drawing is not well-formed XML.
std::optional<std::string> WrittenForDecoder(std::string_view bytes, const ImageHeader& header) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_doctype,
                              pugi::encoding_utf8)) {
        return std::nullopt;
    }
    std::vector<pugi::xml_node> sections;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.type() == pugi::node_cdata) sections.push_back(node);
        RemoveClosingBrackets(node);
        if (node != document.document_element() && std::strcmp(node.name(), "svg") == 0)
            RemoveAll(node, {"width", "height", "viewBox", "preserveAspectRatio"});
        // Depth first without recursion: the first child, else the next sibling of the nearest ancestor.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node) node = node.next_sibling();
    }
    for (pugi::xml_node section : sections) {
        section.parent().insert_child_before(pugi::node_pcdata, section).set_value(section.value());
        section.parent().remove_child(section);
    }
    pugi::xml_node root = document.document_element();
    RemoveAll(root, {"width", "height"});
    root.prepend_attribute("height").set_value(std::to_string(header.height).c_str());
    root.prepend_attribute("width").set_value(std::to_string(header.width).c_str());
    std::ostringstream written;
    document.save(written, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(written).str();
}

// SDL_image's SVG reader. The library (and the libraries it brings) is opened the first time a drawing
// has to be drawn, not at start-up: a start whose drawings all come from the cache never maps it. In a
// browser the program opens no libraries; the reader is linked in.
Result<decltype(IMG_LoadSVG_RW)*> SvgReader() {
#ifdef __EMSCRIPTEN__
    return &IMG_LoadSVG_RW;
#else
    static const Result<SharedLibrary> library = SharedLibrary::Open(SDL2_IMAGE_LIBRARY);
    if (!library) return library.error();
    return library->Find<decltype(IMG_LoadSVG_RW)>("IMG_LoadSVG_RW");
#endif
}

struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// An SVG drawing drawn at the size its header gives.
Result<Drawn> Draw(std::string_view bytes, const ImageHeader& header, std::uint64_t maxPixels) {
    const std::optional<std::string> written = WrittenForDecoder(bytes, header);
    if (!written) return Error("not a PNG, JPEG or SVG image");
    if (written->size() > static_cast<std::size_t>(INT32_MAX)) return Error("the image file is too large");
    TRY_ASSIGN(const auto readSvg, SvgReader());
    SDL_RWops* stream = SDL_RWFromConstMem(written->data(), static_cast<int>(written->size()));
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
    Drawn drawn{rgba->w, rgba->h, {}};
    const auto rowBytes = static_cast<std::size_t>(drawn.width) * 4;
    // Row after row onto the end, so that no byte is zeroed before it is written.
    drawn.pixels.reserve(rowBytes * static_cast<std::size_t>(drawn.height));
    SDL_LockSurface(rgba);
    for (int row = 0; row < drawn.height; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) +
                           static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
        drawn.pixels.insert(drawn.pixels.end(), from, from + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    return drawn;
}

// The pixels of a drawing kept in the cache, read when first asked for; a file damaged or replaced
// since it was looked at is passed by, and the drawing drawn again and kept again in its place.
Texture::PixelReader KeptPixels(std::shared_ptr<RasterCache> cache, std::string drawing, ImageHeader header,
                                std::uint64_t maxPixels) {
    return [cache = std::move(cache), drawing = std::move(drawing), header,
            maxPixels](const Texture::PixelUse& use) {
        const bool kept = cache->Use(drawing, header.width, header.height,
                                     [&use](int, int, std::span<const std::uint8_t> pixels) { use(pixels); });
        if (kept) return;
        Result<Drawn> drawn = Draw(drawing, header, maxPixels);
        if (!drawn) return;
        use(drawn->pixels);
        cache->Keep(drawing, header.width, header.height,
                    std::make_shared<Texture>("", drawn->width, drawn->height, std::move(drawn->pixels)));
    };
}

// An SVG drawing, drawn at the size its header gives, or as it was drawn in an earlier run. A kept one
// is read when it is first drawn: a scene loads many more drawings than its first frame shows.
Result<std::shared_ptr<Texture>> DecodeSvg(std::string path, std::string_view bytes, std::uint64_t maxPixels,
                                           const std::shared_ptr<RasterCache>& cache) {
    TRY_ASSIGN(const ImageHeader header, ImageHeader::Read(bytes));
    if (header.format != ImageHeader::Format::Svg) return Error("not a PNG, JPEG or SVG image");
    TRY(Texture::CheckSize(header.width, header.height, maxPixels));
    if (cache) {
        if (const auto kept = cache->Look(bytes, header.width, header.height)) {
            TRY(Texture::CheckSize(static_cast<std::uint64_t>(kept->width),
                                   static_cast<std::uint64_t>(kept->height), maxPixels));
            return std::make_shared<Texture>(std::move(path), kept->width, kept->height,
                                             KeptPixels(cache, std::string(bytes), header, maxPixels));
        }
    }
    TRY_ASSIGN(Drawn drawn, Draw(bytes, header, maxPixels));
    auto texture =
        std::make_shared<Texture>(std::move(path), drawn.width, drawn.height, std::move(drawn.pixels));
    if (cache) cache->Keep(bytes, header.width, header.height, texture);
    return texture;
}

}  // namespace

Result<std::shared_ptr<Texture>> ImageDecoder::Decode(std::string path, std::string_view bytes,
                                                      std::uint64_t maxPixels,
                                                      const std::shared_ptr<RasterCache>& cache) {
    if (Texture::CanDecode(bytes)) return Texture::Decode(std::move(path), bytes, maxPixels);
    return DecodeSvg(std::move(path), bytes, maxPixels, cache);
}

void ImageDecoder::RegisterLoaders(Assets& assets, std::shared_ptr<RasterCache> cache) {
    RegisterImageLoaders(assets, [cache = std::move(cache)](std::string path, std::string_view bytes,
                                                            std::uint64_t maxPixels) {
        return Decode(std::move(path), bytes, maxPixels, cache);
    });
}

}  // namespace platform
