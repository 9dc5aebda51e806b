#pragma once

#include "platform/math/Rect.h"

#include <optional>

namespace platform {

// What an object of a canvas inherits from the objects above it; its own UI elements may change it
// for what comes after them, and the children get it as they leave it.
struct UiScope {
    // The widget groups' opacity, over every graphic.
    float groupAlpha = 1.f;
    // The toolkit panels' and widgets' opacity, over the toolkit's widgets.
    float toolkitAlpha = 1.f;
    // Whether the widget groups above let pointer input be caught.
    bool catches = true;
    // Device pixels; nothing is drawn, and nothing takes the pointer, outside it.
    std::optional<Rect> clip;

    // What cannot be seen is not drawn, but it may still take the pointer (a transparent fader, say).
    bool visible() const { return groupAlpha > 0.f && toolkitAlpha > 0.f; }
};

}  // namespace platform
