#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiPointerTarget.h"
#include "platform/ui/WidgetGroupChain.h"

#include <array>

namespace platform {

class LayoutRectangle;

// A bar with a value from 0 to 1: its fill rectangle spans that fraction of its parent and its handle
// sits at that point. The bar always shows its value; it answers the pointer (jumping to a press and
// following a drag) only while it is enabled and interactable.
class UISlider final : public Component, public UiPointerTarget {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Ref<LayoutRectangle> fillRect;
    Ref<LayoutRectangle> handleRect;
    // Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    bool IsInteractable() const;

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& pointer) override { FollowPointer(pointer); }
    bool TakesDrag() const override { return true; }
    void OnDrag(const PointerEventData& pointer) override { FollowPointer(pointer); }

    void OnCreate() override;

    static void Describe(TypeBuilder<UISlider>& type);

  private:
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& pointer);

    float value_ = 0.f;
    // The widget groups above it, asked every frame and looked for again only when the tree changes.
    mutable WidgetGroupChain groups_;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::UISlider::Direction> {
    using D = platform::UISlider::Direction;
    static constexpr std::array entries{
        EnumEntry{D::LeftToRight, "LeftToRight"}, EnumEntry{D::RightToLeft, "RightToLeft"},
        EnumEntry{D::BottomToTop, "BottomToTop"}, EnumEntry{D::TopToBottom, "TopToBottom"}};
};
