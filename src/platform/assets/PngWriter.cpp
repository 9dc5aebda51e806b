#include "platform/assets/PngWriter.h"

#include <png.h>

#include <memory>

namespace platform {

namespace {

png_uint_32 PngFormat(PngWriter::ByteOrder order) {
    switch (order) {
        case PngWriter::ByteOrder::Rgba:
            return PNG_FORMAT_RGBA;
        case PngWriter::ByteOrder::Bgra:
            return PNG_FORMAT_BGRA;
        case PngWriter::ByteOrder::Argb:
            return PNG_FORMAT_ARGB;
    }
    return PNG_FORMAT_RGBA;
}

}  // namespace

Result<void> PngWriter::Write(const std::filesystem::path& file, int width, int height, const void* pixels,
                              std::size_t rowBytes, ByteOrder order) {
    if (width <= 0 || height <= 0) return Error("the picture has no pixels");
    // The simplified interface reports errors in the image record rather than by jumping out.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PngFormat(order);
    const auto freeImage = [](png_image* p) {
        png_image_free(p);
    };
    const std::unique_ptr<png_image, decltype(freeImage)> writing(&image, freeImage);
    // For 8-bit channels a row's stride in components is its length in bytes.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels, static_cast<png_int_32>(rowBytes), nullptr))
        return Error(image.message[0] ? image.message : "cannot write the PNG file");
    return {};
}

}  // namespace platform
