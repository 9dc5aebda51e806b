#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// From screen pixels (origin at the lower left, y up) to the device's (origin at the top left).
struct DeviceProjection {
    float height = 0.f;

    Rect FromScreen(const Rect& screen) const {
        return {screen.x, height - screen.y - screen.height, screen.width, screen.height};
    }
    // The map from a frame that lands on the screen through `toScreen` to device pixels.
    Affine2D Compose(const Affine2D& toScreen) const {
        return {toScreen.a, -toScreen.b, toScreen.c, -toScreen.d, toScreen.tx, height - toScreen.ty};
    }
};

}  // namespace platform
