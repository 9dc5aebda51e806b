#pragma once

#include "platform/runtime/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// Writes 8-bit pictures with alpha as PNG: files (screenshots and the like) and bytes (pictures served).
class PngWriter {
  public:
    // The order of a pixel's four bytes in memory.
    enum class ByteOrder { Rgba, Bgra, Argb };

    // `pixels` holds `height` rows from the top, `rowBytes` apart, of `width` pixels each.
    static Result<void> Write(const std::filesystem::path& file, int width, int height, const void* pixels,
                              std::size_t rowBytes, ByteOrder order);
    // The PNG file's bytes.
    static Result<std::string> Encode(int width, int height, const void* pixels, std::size_t rowBytes,
                                      ByteOrder order);
};

}  // namespace platform
