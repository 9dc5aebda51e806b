#include "platform/ui/UISlider.h"

#include "platform/math/Affine2D.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"

namespace platform {

namespace {

bool Reversed(UISlider::Direction direction) {
    return direction == UISlider::Direction::RightToLeft || direction == UISlider::Direction::TopToBottom;
}

bool Vertical(UISlider::Direction direction) {
    return direction == UISlider::Direction::BottomToTop || direction == UISlider::Direction::TopToBottom;
}

}  // namespace

void UISlider::SetValue(float value) {
    const float clamped = Mathf::Clamp01(value);
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged(value_);
}

void UISlider::SetValueWithoutNotify(float value) {
    value_ = Mathf::Clamp01(value);
    UpdateVisuals();
}

bool UISlider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.EffectOn(sceneObject()).interactable;
}

void UISlider::UpdateVisuals() {
    const float along = Reversed(direction) ? 1.f - value_ : value_;
    const int axis = Vertical(direction) ? 1 : 0;
    if (LayoutRectangle* fill = fillRect.get()) {
        Vector2 low{0.f, 0.f};
        Vector2 high{1.f, 1.f};
        if (Reversed(direction)) {
            (axis ? low.y : low.x) = along;
        } else {
            (axis ? high.y : high.x) = along;
        }
        fill->SetAnchors(low, high);
    }
    if (LayoutRectangle* handle = handleRect.get()) {
        Vector2 at{0.5f, 0.5f};
        (axis ? at.y : at.x) = along;
        handle->SetAnchors(at, at);
    }
}

void UISlider::FollowPointer(const PointerEventData& pointer) {
    if (!IsInteractable() || !pointer.canvas) return;
    // The bar's extent is the fill's parent when there is a fill, else the slider itself.
    const LayoutRectangle* fill = fillRect.get();
    const SceneObject* area =
        fill && fill->sceneObject().parent() ? fill->sceneObject().parent() : &sceneObject();
    const LayoutRectangle* areaLayout = area->GetComponent<LayoutRectangle>();
    if (!areaLayout) return;
    Affine2D inverse;
    if (!Affine2D::FromMatrix(area->transform().localToWorldMatrix()).Invert(inverse)) return;
    const Vector2 local = inverse.Apply(pointer.canvas->ScreenToCanvas(pointer.position));
    const Rect& r = areaLayout->rect();
    const float fraction = Vertical(direction) ? (r.height > 0.f ? (local.y - r.y) / r.height : 0.f)
                                               : (r.width > 0.f ? (local.x - r.x) / r.width : 0.f);
    SetValue(Reversed(direction) ? 1.f - fraction : fraction);
}

void UISlider::OnCreate() {
    SetValueWithoutNotify(value_);
}

void UISlider::Describe(TypeBuilder<UISlider>& type) {
    type.Field("value", &UISlider::value_)
        .Field("interactable", &UISlider::interactable)
        .Field("direction", &UISlider::direction)
        .Field("fillRect", &UISlider::fillRect)
        .Field("handleRect", &UISlider::handleRect)
        .Method("SetValue", &UISlider::SetValue);
}

}  // namespace platform
