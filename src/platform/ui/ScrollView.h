#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiPointerTarget.h"

namespace platform {

class LayoutRectangle;

// A window onto a larger content rectangle that a drag moves, within the content's bounds, along the
// axes that are allowed. While `clipsContent` is set its descendants are drawn, and catch pointer input,
// only inside its own rectangle. The mouse wheel scrolls it too. Disabled, it ignores both.
class ScrollView final : public Component, public UiPointerTarget, public UiElement {
  public:
    Ref<LayoutRectangle> content;
    bool horizontal = false;
    bool vertical = true;
    bool clipsContent = true;
    float scrollStep = 60.f;

    // The content's anchored position.
    Vector2 contentPosition() const;
    // Moves the content there, kept within its bounds.
    void SetContentPosition(Vector2 position);

    bool TakesDrag() const override { return true; }
    void OnDrag(const PointerEventData& pointer) override;
    bool TakesScroll() const override { return horizontal || vertical; }
    // Moves the content by `scrollStep` canvas units a notch, down the content for a wheel turned
    // towards the user.
    void OnScroll(const PointerEventData& pointer) override;

    // Clips its descendants to its own rectangle.
    void Draw(UiDrawContext& context) const override;

    static void Describe(TypeBuilder<ScrollView>& type);

  private:
    Vector2 Clamped(Vector2 position) const;
};

}  // namespace platform
