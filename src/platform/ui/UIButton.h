#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/UiPointerTarget.h"
#include "platform/ui/WidgetGroupChain.h"

namespace platform {

class UIGraphic;

// A tappable control: it clicks when a press on it is released over it, while it is interactable,
// enabled and every widget group above it lets its controls respond. Its state tints its target graphic
// (the graphic on its own object unless scene data names another).
class UIButton final : public Component, public UiPointerTarget {
  public:
    bool interactable = true;
    ClickEvent onClick;
    Ref<UIGraphic> targetGraphic;
    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color highlightedColor{0.95f, 0.95f, 0.95f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, enabled, on an active object, and allowed by the widget groups above it.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    // Clicks as a tap would, when interactable.
    void Press();

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    void OnPointerEnter() override { hovered_ = true; }
    void OnPointerExit() override { hovered_ = false; }

    void OnCreate() override;
    void OnDeactivate() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<UIButton>& type);

  private:
    Color StateColor() const;

    bool pressed_ = false;
    bool hovered_ = false;
    // The widget groups above it, asked every frame and looked for again only when the tree changes.
    mutable WidgetGroupChain groups_;
};

}  // namespace platform
