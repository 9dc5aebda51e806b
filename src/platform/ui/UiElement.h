#pragma once

namespace platform {

class UiDrawContext;
struct UiScope;

// A component that takes part in the UI pass: it may change what its object and everything below it
// inherit (opacity, pointer catching, clipping), take the pointer in boxes of its own, and draw. A new
// kind of widget derives from it (beside Component) and overrides what it needs; the pass stays as it
// is.
//
// At each active object of a canvas, the pass calls the enabled elements, in component order: first
// EnterScope on every one, then AddHitBoxes on every one, then, while the scope is visible, Draw on
// every one; the children are visited after, with the scope as the elements left it.
class UiElement {
  public:
    virtual ~UiElement() = default;

    // What this element changes for its whole object and everything below it (a group's opacity).
    virtual void EnterScope(UiScope& /*scope*/) const {}
    // Where this element takes the pointer, as the player will see it drawn.
    virtual void AddHitBoxes(UiDrawContext& /*context*/) const {}
    // Drawing; it may also change the scope for the elements after it and for the children (a scroll
    // view's clip, a toolkit widget's opacity).
    virtual void Draw(UiDrawContext& /*context*/) const {}
};

}  // namespace platform
