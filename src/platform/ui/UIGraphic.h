#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"

namespace platform {

class LayoutRectangle;
class UICanvas;

// Something the UI draws in its layout rectangle: an image, a raw image, a text label. A graphic that
// catches pointer input takes the touches that land on it, and what lies under it gets none.
class UIGraphic : public Component, public UiElement {
  public:
    Color color;
    bool catchesPointerInput = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // A colour that controls (a button's pressed or disabled state) lay over `color` when it is drawn.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // The canvas above it, found when it became active; none outside a canvas.
    UICanvas* canvas() const { return canvas_.get(); }
    // Its rectangle in its own frame.
    Rect rect() const;
    // The same, kept from the last look while the UI's layout version stays `version`: hit tests ask
    // for every graphic at every press.
    const Rect& RectAt(unsigned version) const;

    void AddHitBoxes(UiDrawContext& context) const override;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(TypeBuilder<UIGraphic>& type);

  protected:
    UIGraphic() = default;

  private:
    Color tint_;
    Ref<UICanvas> canvas_;
    Ref<LayoutRectangle> layout_;
    int liveSlot_ = -1;
    mutable Rect keptRect_;
    mutable unsigned keptVersion_ = 0;
};

}  // namespace platform
