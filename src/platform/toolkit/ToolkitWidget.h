#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"

namespace platform {

// The toolkit's basic UI element: a rectangle of `width` by `height` around its pivot, placed by its
// transform, with a colour whose alpha multiplies down to the toolkit elements below it. A plain widget
// draws nothing; it groups and fades what it holds.
class ToolkitWidget : public Component, public UiElement {
  public:
    Color color;
    float width = 100.f;
    float height = 100.f;
    Vector2 pivot{0.5f, 0.5f};

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Rect localRect() const { return {-pivot.x * width, -pivot.y * height, width, height}; }
    // A colour that controls (a toolkit button's states) lay over `color` when it is drawn.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // Fades the toolkit widgets after it and below it by its alpha.
    void Draw(UiDrawContext& context) const override;

    static void Describe(TypeBuilder<ToolkitWidget>& type);

  private:
    Color tint_;
};

}  // namespace platform
