#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// A UI control that takes pointer input. A press goes to the first control, from the element hit
// upwards, that takes presses; a drag to the first that takes drags. A click comes on release over the
// pressed control, unless a drag took the pointer meanwhile. A wheel turn goes to the first control,
// from the element under it upwards, that takes scrolls.
class UiPointerTarget {
  public:
    virtual ~UiPointerTarget() = default;

    virtual bool TakesPress() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

    virtual bool TakesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    virtual bool TakesScroll() const { return false; }
    virtual void OnScroll(const PointerEventData&) {}

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

}  // namespace platform
