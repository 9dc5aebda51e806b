#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class UICanvas;

// One pointer as a UI control sees it: where it is and was pressed (screen pixels, origin at the
// lower left), how far it moved since the last event (or the wheel turned), and the canvas of the
// element it pressed.
struct PointerEventData {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    // A wheel turn, in notches (y positive away from the user).
    Vector2 scrollDelta;
    int clickCount = 1;
    const UICanvas* canvas = nullptr;
};

}  // namespace platform
