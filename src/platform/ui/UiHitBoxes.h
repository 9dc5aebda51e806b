#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Rect.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class SceneObject;
class UICanvas;

// What the last drawn frame showed to the pointer: every element that may take a touch (a graphic that
// catches pointer input, a collider), in drawing order, with where it lay on the device. Pointer tests
// read it rather than every element's live state: a thousand entries side by side are tested far faster
// than a thousand objects spread over the heap, and a touch lands on what the player saw.
struct UiHitBox {
    Ref<SceneObject> object;
    Ref<UICanvas> canvas;
    Affine2D toDevice;
    Rect rect;
    std::optional<Rect> clip;  // device pixels
    bool catches = true;       // its widget groups let it catch pointer input
    bool collider = false;
};

struct UiHitBoxes {
    std::vector<UiHitBox> boxes;
    // The frame they were drawn in; none before the first.
    std::optional<std::uint64_t> frame;
    float deviceHeight = 0.f;
};

}  // namespace platform
