#include "platform/ui/LayoutRectangle.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiRegistry.h"

#include <tuple>

namespace platform {

namespace {

Vector2 Mix(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

void LayoutRectangle::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    Changed();
}

void LayoutRectangle::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    Changed();
}

void LayoutRectangle::SetSizeDelta(Vector2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Changed();
}

Vector2 LayoutRectangle::anchoredPosition() const {
    const Vector3& local = transform().localPosition();
    return Vector2{local.x, local.y} - anchorOffset_;
}

void LayoutRectangle::SetAnchoredPosition(Vector2 position) {
    SetAnchoredPosition(position, transform().pose());
}

Rect LayoutRectangle::ParentRect() const {
    const SceneObject* parent = sceneObject().parent();
    const LayoutRectangle* layout = parent ? parent->GetComponent<LayoutRectangle>() : nullptr;
    return layout ? layout->rect() : Rect{};
}

void LayoutRectangle::SetFollowsSafeArea(bool follows) {
    safeArea_ = follows;
    Changed();
}

std::optional<std::pair<Vector2, Vector2>> LayoutRectangle::SafeAreaAnchors(const Rect& parent) const {
    const SceneObject* parentObject = sceneObject().parent();
    const UICanvas* canvas = sceneObject().GetComponentInParent<UICanvas>();
    if (!parentObject || !canvas || parent.width <= 0.f || parent.height <= 0.f) return std::nullopt;
    // Canvas units are world units: the safe area's corners go from the screen to the parent's frame.
    const Rect safe = engine().Service<Screen>().safeArea();
    const auto toParent = [&](Vector2 screenPoint) {
        const Vector2 world = canvas->ScreenToCanvas(screenPoint);
        const Vector3 local = parentObject->transform().InverseTransformPoint({world.x, world.y, 0.f});
        return Vector2{(local.x - parent.x) / parent.width, (local.y - parent.y) / parent.height};
    };
    return std::pair{toParent(safe.position()), toParent(safe.position() + safe.size())};
}

void LayoutRectangle::Relayout() {
    const Rect parent = ParentRect();
    if (safeArea_) {
        if (const auto anchors = SafeAreaAnchors(parent)) std::tie(anchorMin_, anchorMax_) = *anchors;
    }
    const Vector2 low =
        parent.position() + Vector2{anchorMin_.x * parent.width, anchorMin_.y * parent.height};
    const Vector2 high =
        parent.position() + Vector2{anchorMax_.x * parent.width, anchorMax_.y * parent.height};
    const Vector2 size = high - low + sizeDelta_;
    const Vector2 offset = Mix(low, high, pivot_);
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (rect != rect_) {
        rect_ = rect;
        // Whatever keeps a copy of this rectangle must look again.
        engine().Service<UiRegistry>().LayoutChanged();
    }
    if (offset != anchorOffset_) {
        const Vector2 anchored = anchoredPosition();
        anchorOffset_ = offset;
        SetAnchoredPosition(anchored);
    }
}

void LayoutRectangle::DriveAsCanvas(Vector2 size) {
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    if (sizeDelta_ != size) {
        sizeDelta_ = size;
        Changed();
    }
    Relayout();
}

void LayoutRectangle::Changed() {
    Relayout();
    engine().Service<UiRegistry>().LayoutChanged();
}

void LayoutRectangle::OnCreate() {
    Relayout();
}

void LayoutRectangle::OnActivate() {
    engine().Service<UiRegistry>().LayoutChanged();
}

void LayoutRectangle::Describe(TypeBuilder<LayoutRectangle>& type) {
    type.Field("anchorMin", &LayoutRectangle::anchorMin_)
        .Field("anchorMax", &LayoutRectangle::anchorMax_)
        .Field("pivot", &LayoutRectangle::pivot_)
        .Field("sizeDelta", &LayoutRectangle::sizeDelta_)
        .Field("safeArea", &LayoutRectangle::safeArea_);
}

}  // namespace platform
