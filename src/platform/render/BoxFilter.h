#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Rect.h"

#include <memory>

namespace platform {

// Scales part of an image to a size on the processor. Shrinking averages every source pixel a target
// pixel covers, weighted by its alpha, so that lines thinner than the scale survive as fainter lines
// (a renderer's linear filter reads only four pixels and drops them) and the colour of see-through
// pixels does not bleed into the edges. Growing repeats the nearest pixel.
class BoxFilter {
  public:
    // The part `source` (texture pixels, origin at the top left, rounded to whole pixels) of `image`
    // scaled to `width` x `height`; pixels of `source` outside the image count as see-through. None for
    // an empty size on either side.
    static std::shared_ptr<Texture> Scale(const Texture& image, const Rect& source, int width, int height);
};

}  // namespace platform
