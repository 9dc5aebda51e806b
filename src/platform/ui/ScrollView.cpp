#include "platform/ui/ScrollView.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>

namespace platform {

namespace {

// How far the content may move on one axis: it may not leave a gap inside the view, and content smaller
// than the view sits at the view's start (its top, or its left edge).
float ClampAxis(float position, float contentLow, float contentHigh, float viewLow, float viewHigh,
                bool startsHigh) {
    const float low = contentLow + position;
    const float high = contentHigh + position;
    if (high - low <= viewHigh - viewLow)
        return startsHigh ? position + (viewHigh - high) : position + (viewLow - low);
    if (low > viewLow) return position - (low - viewLow);
    if (high < viewHigh) return position + (viewHigh - high);
    return position;
}

}  // namespace

Vector2 ScrollView::contentPosition() const {
    const LayoutRectangle* layout = content.get();
    return layout ? layout->anchoredPosition() : Vector2{};
}

Vector2 ScrollView::Clamped(Vector2 position) const {
    const LayoutRectangle* layout = content.get();
    const LayoutRectangle* view = GetComponent<LayoutRectangle>();
    if (!layout || !view) return position;
    // The content (a child of the view) and the view, both in the view's frame.
    const Vector3 local = layout->transform().localPosition();
    const Vector2 anchorPoint = Vector2{local.x, local.y} - layout->anchoredPosition();
    const Rect c = layout->rect();
    const Rect v = view->rect();
    const float lowX = anchorPoint.x + c.x;
    const float lowY = anchorPoint.y + c.y;
    Vector2 clamped = position;
    clamped.x = ClampAxis(position.x, lowX, lowX + c.width, v.x, v.x + v.width, false);
    clamped.y = ClampAxis(position.y, lowY, lowY + c.height, v.y, v.y + v.height, true);
    return clamped;
}

void ScrollView::SetContentPosition(Vector2 position) {
    if (LayoutRectangle* layout = content.get()) layout->SetAnchoredPosition(Clamped(position));
}

void ScrollView::Draw(UiDrawContext& context) const {
    const LayoutRectangle* layout = GetComponent<LayoutRectangle>();
    if (clipsContent && layout) context.ClipTo(layout->rect());
}

void ScrollView::OnDrag(const PointerEventData& pointer) {
    if (!isActiveAndEnabled() || !content || !pointer.canvas) return;
    const Vector3 scale = transform().lossyScale();
    const float unit = pointer.canvas->scaleFactor();
    Vector2 moved{pointer.delta.x / unit / (scale.x != 0.f ? scale.x : 1.f),
                  pointer.delta.y / unit / (scale.y != 0.f ? scale.y : 1.f)};
    if (!horizontal) moved.x = 0.f;
    if (!vertical) moved.y = 0.f;
    SetContentPosition(contentPosition() + moved);
}

void ScrollView::OnScroll(const PointerEventData& pointer) {
    if (!isActiveAndEnabled() || !content) return;
    // The wheel turned towards the user brings what lies below into view: the content moves up.
    Vector2 moved{-pointer.scrollDelta.x * scrollStep, -pointer.scrollDelta.y * scrollStep};
    if (!horizontal) moved.x = 0.f;
    if (!vertical) moved.y = 0.f;
    SetContentPosition(contentPosition() + moved);
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("clipsContent", &ScrollView::clipsContent)
        .Field("scrollStep", &ScrollView::scrollStep);
}

}  // namespace platform
