#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumTraits.h"
#include "platform/scene/TypeBuilder.h"

#include <array>

namespace platform {

class LayoutRectangle;

// The root of a UI tree drawn over the world, on the whole screen. Its units are those of its reference
// resolution, scaled to the screen by `screenMatchMode`:
//   Expand (the default): the reference fits inside the screen and the canvas grows along the other side;
//   Shrink: the reference covers the screen and the canvas shrinks along the other side;
//   MatchWidthOrHeight: the scale follows the screen's width (`matchWidthOrHeight` 0), its height (1),
//   or a blend between them (measured on a logarithmic scale, so 0.5 treats wide and tall alike).
// Anchored elements follow the screen's edges whichever way it grows. The canvas frame has its origin at
// the screen centre and y upwards; the canvas keeps its own transform at the world origin, so a UI
// element's world position is its position in canvas units.
class UICanvas final : public Component {
  public:
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Held within [0, 1].
    void SetMatchWidthOrHeight(float match);
    // Canvases are drawn in increasing order; the highest catches pointer input first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, for the screen as it is now.
    float scaleFactor() const;
    // The canvas's size in its own units.
    Vector2 size() const;
    // Screen pixels (origin at the lower left) to canvas units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // Puts the canvas's transform and layout rectangle where the screen says; run by layout passes.
    void Drive();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(TypeBuilder<UICanvas>& type);

  private:
    Vector2 referenceResolution_{1280.f, 720.f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0.f;
    int sortingOrder_ = 0;
    int liveSlot_ = -1;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::UICanvas::ScreenMatchMode> {
    using M = platform::UICanvas::ScreenMatchMode;
    static constexpr std::array entries{EnumEntry{M::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                        EnumEntry{M::Expand, "Expand"}, EnumEntry{M::Shrink, "Shrink"}};
};
