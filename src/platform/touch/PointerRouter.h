#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/touch/PointerHitTester.h"
#include "platform/touch/Touch.h"
#include "platform/touch/TouchInput.h"

#include <functional>
#include <map>

namespace platform {

class Component;
class Engine;
class PointerHandler;
class SceneObject;
class UICanvas;
struct PointerEventData;

// Turns the frame's touches into what the UI hears. A press goes to the top-most element under it
// that catches pointer input, and nothing below that element hears of it: the first UI control from
// that element upwards that takes presses gets it (a button clicks on release over itself), the first
// that takes drags gets the drags, and, when the element carries a collider, the toolkit's pointer
// notifications go to it (in the world, through the camera that sees it). A mouse that is not pressed
// hovers; a turn of the wheel scrolls what lies under it.
class PointerRouter {
  public:
    // How far a pointer moves (screen pixels) before it drags instead of tapping.
    static constexpr float kDragThreshold = 10.f;

    explicit PointerRouter(Engine& engine) : engine_(engine), hits_(engine) {}

    void Route(const std::vector<Touch>& touches, std::optional<Vector2> mouse);
    // Each wheel turn goes to the first control that takes it, from the top-most element under it
    // upwards.
    void Scroll(const std::vector<TouchInput::Scroll>& scrolls);

    PointerHitTester& hitTester() { return hits_; }

  private:
    struct Pointer {
        Ref<SceneObject> pressed;
        Ref<UICanvas> canvas;
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
        Ref<SceneObject> toolkitTarget;
        Ref<SceneObject> draggedOver;
        Vector2 pressPosition;
        bool dragging = false;
    };

    void Press(const Touch& touch);
    void Move(const Touch& touch, Pointer& pointer);
    void Release(const Touch& touch, Pointer& pointer);
    void Hover(Vector2 position);
    void Select(SceneObject* object);
    PointerEventData EventFor(const Touch& touch, const Pointer& pointer) const;

    Engine& engine_;
    PointerHitTester hits_;
    std::map<int, Pointer> pointers_;
    Ref<SceneObject> hovered_;
    Ref<Component> hoveredControl_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> lastClicked_;
};

}  // namespace platform
