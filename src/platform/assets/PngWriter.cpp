#include "platform/assets/PngWriter.h"

#include <png.h>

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

// The simplified interface reports errors in the image record rather than by jumping out.
struct ImageRecord {
    ImageRecord(int width, int height, PngWriter::ByteOrder order) {
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PngFormat(order);
    }
    ~ImageRecord() { png_image_free(&image); }
    ImageRecord(const ImageRecord&) = delete;
    ImageRecord& operator=(const ImageRecord&) = delete;

    Error Failure(const char* otherwise) const { return Error(image.message[0] ? image.message : otherwise); }

    png_image image{};
};

}  // namespace

Result<void> PngWriter::Write(const std::filesystem::path& file, int width, int height, const void* pixels,
                              std::size_t rowBytes, ByteOrder order) {
    if (width <= 0 || height <= 0) return Error("the picture has no pixels");
    ImageRecord record(width, height, order);
    // For 8-bit channels a row's stride in components is its length in bytes.
    if (!png_image_write_to_file(&record.image, file.c_str(), 0, pixels, static_cast<png_int_32>(rowBytes),
                                 nullptr))
        return record.Failure("cannot write the PNG file");
    return {};
}

Result<std::string> PngWriter::Encode(int width, int height, const void* pixels, std::size_t rowBytes,
                                      ByteOrder order) {
    if (width <= 0 || height <= 0) return Error("the picture has no pixels");
    ImageRecord record(width, height, order);
    const auto stride = static_cast<png_int_32>(rowBytes);
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&record.image, nullptr, &size, 0, pixels, stride, nullptr))
        return record.Failure("cannot encode the PNG picture");
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&record.image, bytes.data(), &size, 0, pixels, stride, nullptr))
        return record.Failure("cannot encode the PNG picture");
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
