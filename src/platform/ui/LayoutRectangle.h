#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformPose.h"
#include "platform/scene/TypeBuilder.h"

#include <optional>
#include <utility>

namespace platform {

// Where a UI element sits in its parent's rectangle: anchors (fractions of the parent's rectangle),
// a pivot (a fraction of its own), a size added to the anchors' span, and an anchored position (its
// pivot's offset from the anchors' reference point).
//
// The anchored position lives in the transform's local x and y, less the anchor reference point, so
// code that moves the transform (a position tweener, say) moves the element, and the element's world
// position is where it is drawn. When the parent's rectangle changes, the transform shifts with the
// reference point and the anchored position stays. In scene data, the transform's position is the
// anchored position.
class LayoutRectangle final : public Component {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    bool followsSafeArea() const { return safeArea_; }
    void SetFollowsSafeArea(bool follows);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The same, for callers that hold the element's pose already (tweeners, thousands a frame).
    void SetAnchoredPosition(Vector2 position, TransformPose& pose) const {
        const Vector3& local = pose.localPosition;
        const Vector2 target = position + anchorOffset_;
        if (local.x != target.x || local.y != target.y) pose.SetLocalPosition({target.x, target.y, local.z});
    }

    // Its rectangle in its own frame (the origin at its pivot), as of the last layout.
    const Rect& rect() const { return rect_; }
    Vector2 size() const { return rect_.size(); }

    // Recomputes the rectangle from the parent's and keeps the anchored position; layouts run it top-down.
    void Relayout();
    // The parent's rectangle in the parent's frame; empty at the parent's origin without one.
    Rect ParentRect() const;

    // For UICanvas: a rectangle of the canvas's size, centred on its origin.
    void DriveAsCanvas(Vector2 size);

    void OnCreate() override;
    void OnActivate() override;

    static void Describe(TypeBuilder<LayoutRectangle>& type);

  private:
    void Changed();
    // The anchors in the parent's rectangle that frame the safe area, or none outside a canvas.
    std::optional<std::pair<Vector2, Vector2>> SafeAreaAnchors(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 anchorOffset_;
    Rect rect_{-50.f, -50.f, 100.f, 100.f};
    bool safeArea_ = false;
};

}  // namespace platform
