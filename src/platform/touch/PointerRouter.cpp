#include "platform/touch/PointerRouter.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/PointerHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiPointerTarget.h"
#include "platform/ui/UiRegistry.h"

#include <vector>

namespace platform {

namespace {

// Calls `notify` on every enabled pointer handler of the object; the object may change meanwhile.
void Notify(SceneObject* object, const std::function<void(PointerHandler&)>& notify) {
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->components()) {
        if (dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(*component);
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.get();
        if (component && component->isActiveAndEnabled()) notify(*dynamic_cast<PointerHandler*>(component));
    }
}

enum class Takes { Presses, Drags, Scrolls };

// The first enabled control from `object` up to its canvas that takes presses (or drags, or scrolls).
Component* ControlAbove(SceneObject* object, Takes what) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* target = dynamic_cast<UiPointerTarget*>(component.get());
            if (!target || !component->isActiveAndEnabled()) continue;
            const bool takes = what == Takes::Presses ? target->TakesPress()
                               : what == Takes::Drags ? target->TakesDrag()
                                                      : target->TakesScroll();
            if (takes) return component.get();
        }
        if (o->GetComponent<UICanvas>()) break;
    }
    return nullptr;
}

UiPointerTarget* AsTarget(const Ref<Component>& ref) {
    return dynamic_cast<UiPointerTarget*>(ref.get());
}

}  // namespace

PointerEventData PointerRouter::EventFor(const Touch& touch, const Pointer& pointer) const {
    PointerEventData data;
    data.fingerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = pointer.pressPosition;
    data.delta = touch.deltaPosition;
    data.clickCount = touch.tapCount;
    data.canvas = pointer.canvas.get();
    return data;
}

void PointerRouter::Route(const std::vector<Touch>& touches, std::optional<Vector2> mouse) {
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        auto found = pointers_.find(touch.fingerId);
        if (found == pointers_.end()) continue;
        if (touch.phase == TouchPhase::Moved) Move(touch, found->second);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Pointer pointer = found->second;
            pointers_.erase(found);
            Release(touch, pointer);
        }
    }
    if (mouse && pointers_.empty()) Hover(*mouse);
}

void PointerRouter::Scroll(const std::vector<TouchInput::Scroll>& scrolls) {
    for (const TouchInput::Scroll& scroll : scrolls) {
        const PointerHit hit = hits_.Test(scroll.position);
        if (!hit.canvas) continue;
        const Ref<Component> control(ControlAbove(hit.object.get(), Takes::Scrolls));
        UiPointerTarget* target = AsTarget(control);
        if (!target) continue;
        PointerEventData data;
        data.position = scroll.position;
        data.pressPosition = scroll.position;
        data.scrollDelta = scroll.delta;
        data.canvas = hit.canvas.get();
        target->OnScroll(data);
    }
}

void PointerRouter::Press(const Touch& touch) {
    const PointerHit hit = hits_.Test(touch.position);
    Pointer pointer;
    pointer.pressed = hit.object;
    pointer.canvas = hit.canvas;
    pointer.pressPosition = touch.position;
    SceneObject* object = hit.object.get();
    if (hit.canvas) {
        pointer.pressTarget = Ref<Component>(ControlAbove(object, Takes::Presses));
        pointer.dragTarget = Ref<Component>(ControlAbove(object, Takes::Drags));
    }
    if (hit.hasCollider) pointer.toolkitTarget = hit.object;
    pointers_[touch.fingerId] = pointer;

    // A press anywhere but on the focused field ends its edit.
    if (TextInputField* focused = engine_.Service<UiRegistry>().focusedField()) {
        if (pointer.pressTarget.get() != focused) focused->DeactivateInputField();
    }
    const PointerEventData data = EventFor(touch, pointer);
    if (UiPointerTarget* target = AsTarget(pointer.pressTarget)) target->OnPointerDown(data);
    if (SceneObject* toolkit = pointer.toolkitTarget.get()) {
        Notify(toolkit, [](PointerHandler& h) { h.OnPress(true); });
        Select(toolkit);
    } else {
        Select(nullptr);
    }
}

void PointerRouter::Select(SceneObject* object) {
    if (selected_.get() == object) return;
    SceneObject* previous = selected_.get();
    selected_ = Ref<SceneObject>(object);
    Notify(previous, [](PointerHandler& h) { h.OnSelect(false); });
    Notify(object, [](PointerHandler& h) { h.OnSelect(true); });
}

void PointerRouter::Move(const Touch& touch, Pointer& pointer) {
    const PointerEventData data = EventFor(touch, pointer);
    if (!pointer.dragging && Vector2::Distance(touch.position, pointer.pressPosition) > kDragThreshold) {
        pointer.dragging = true;
        if (UiPointerTarget* target = AsTarget(pointer.dragTarget)) target->OnBeginDrag(data);
        Notify(pointer.toolkitTarget.get(), [](PointerHandler& h) { h.OnDragStart(); });
    }
    if (!pointer.dragging) return;
    if (UiPointerTarget* target = AsTarget(pointer.dragTarget)) target->OnDrag(data);
    SceneObject* dragged = pointer.toolkitTarget.get();
    if (!dragged) return;
    const Vector2 delta = touch.deltaPosition;
    Notify(dragged, [delta](PointerHandler& h) { h.OnDrag(delta); });
    const PointerHit under = hits_.Test(touch.position);
    SceneObject* over = under.hasCollider && under.object.get() != dragged ? under.object.get() : nullptr;
    if (over == pointer.draggedOver.get()) return;
    if ((dragged = pointer.toolkitTarget.get())) {
        Notify(pointer.draggedOver.get(), [dragged](PointerHandler& h) { h.OnDragOut(*dragged); });
        Notify(over, [dragged](PointerHandler& h) { h.OnDragOver(*dragged); });
    }
    pointer.draggedOver = Ref<SceneObject>(over);
}

void PointerRouter::Release(const Touch& touch, Pointer& pointer) {
    const PointerEventData data = EventFor(touch, pointer);
    const bool ended = touch.phase == TouchPhase::Ended;
    const PointerHit under = ended ? hits_.Test(touch.position) : PointerHit{};

    if (UiPointerTarget* target = AsTarget(pointer.pressTarget)) {
        target->OnPointerUp(data);
        const bool overItself =
            under.canvas && ControlAbove(under.object.get(), Takes::Presses) == pointer.pressTarget.get();
        if (ended && !pointer.dragging && overItself) {
            if ((target = AsTarget(pointer.pressTarget))) target->OnPointerClick(data);
        }
    }
    if (pointer.dragging) {
        if (UiPointerTarget* target = AsTarget(pointer.dragTarget)) target->OnEndDrag(data);
    }

    SceneObject* toolkit = pointer.toolkitTarget.get();
    if (!toolkit) return;
    Notify(toolkit, [](PointerHandler& h) { h.OnPress(false); });
    if (pointer.dragging) {
        if ((toolkit = pointer.toolkitTarget.get())) {
            Notify(pointer.draggedOver.get(), [toolkit](PointerHandler& h) { h.OnDragOut(*toolkit); });
        }
        Notify(pointer.toolkitTarget.get(), [](PointerHandler& h) { h.OnDragEnd(); });
        return;
    }
    if (!ended || under.object.get() != toolkit) return;
    const bool twice = touch.tapCount >= 2 && lastClicked_.get() == toolkit;
    lastClicked_ = Ref<SceneObject>(toolkit);
    Notify(toolkit, [](PointerHandler& h) { h.OnClick(); });
    if (twice) Notify(pointer.toolkitTarget.get(), [](PointerHandler& h) { h.OnDoubleClick(); });
}

void PointerRouter::Hover(Vector2 position) {
    const PointerHit hit = hits_.Test(position);
    SceneObject* over = hit.hasCollider ? hit.object.get() : nullptr;
    if (over != hovered_.get()) {
        SceneObject* previous = hovered_.get();
        hovered_ = Ref<SceneObject>(over);
        Notify(previous, [](PointerHandler& h) { h.OnHover(false); });
        Notify(over, [](PointerHandler& h) { h.OnHover(true); });
    }
    Component* control = hit.canvas ? ControlAbove(hit.object.get(), Takes::Presses) : nullptr;
    if (control != hoveredControl_.get()) {
        if (UiPointerTarget* previous = AsTarget(hoveredControl_)) previous->OnPointerExit();
        hoveredControl_ = Ref<Component>(control);
        if (UiPointerTarget* now = AsTarget(hoveredControl_)) now->OnPointerEnter();
    }
}

}  // namespace platform
