#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <string_view>

namespace platform {

// What an image file says about itself before any of it is decoded: its format and the size in pixels it
// would take. Read first, so that an image that declares more pixels than may be held is refused before a
// decoder allocates them.
struct ImageHeader {
    enum class Format { Png, Jpeg, Svg };

    Format format = Format::Png;
    std::uint64_t width = 0;
    std::uint64_t height = 0;

    // PNG and JPEG give their size in their first bytes; an SVG in the width and height (or, without
    // them, the view box) of its root element, converted to pixels at 96 per inch as it is drawn.
    static Result<ImageHeader> Read(std::string_view bytes);

    std::uint64_t pixels() const { return width * height; }
};

}  // namespace platform
