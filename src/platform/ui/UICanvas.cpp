#include "platform/ui/UICanvas.h"

#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UiRegistry.h"

#include <algorithm>
#include <cmath>

namespace platform {

void UICanvas::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0.f || resolution.y <= 0.f) return;
    referenceResolution_ = resolution;
    engine().Service<UiRegistry>().LayoutChanged();
}

void UICanvas::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    engine().Service<UiRegistry>().LayoutChanged();
}

void UICanvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.f, 1.f);
    engine().Service<UiRegistry>().LayoutChanged();
}

float UICanvas::scaleFactor() const {
    const Screen& screen = engine().Service<Screen>();
    if (screen.width() <= 0 || screen.height() <= 0 || referenceResolution_.x <= 0.f ||
        referenceResolution_.y <= 0.f) {
        return 1.f;
    }
    const float byWidth = static_cast<float>(screen.width()) / referenceResolution_.x;
    const float byHeight = static_cast<float>(screen.height()) / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float match = std::clamp(matchWidthOrHeight_, 0.f, 1.f);
            return std::exp2(std::log2(byWidth) * (1.f - match) + std::log2(byHeight) * match);
        }
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::Expand:
            break;
    }
    return std::min(byWidth, byHeight);
}

Vector2 UICanvas::size() const {
    const Screen& screen = engine().Service<Screen>();
    const float scale = scaleFactor();
    return {static_cast<float>(screen.width()) / scale, static_cast<float>(screen.height()) / scale};
}

Vector2 UICanvas::ScreenToCanvas(Vector2 screen) const {
    const Screen& s = engine().Service<Screen>();
    const Vector2 centre{static_cast<float>(s.width()) * 0.5f, static_cast<float>(s.height()) * 0.5f};
    return (screen - centre) / scaleFactor();
}

Vector2 UICanvas::CanvasToScreen(Vector2 canvas) const {
    const Screen& s = engine().Service<Screen>();
    const Vector2 centre{static_cast<float>(s.width()) * 0.5f, static_cast<float>(s.height()) * 0.5f};
    return centre + canvas * scaleFactor();
}

void UICanvas::Drive() {
    Transform& own = transform();
    if (own.position() != Vector3::zero()) own.SetPosition(Vector3::zero());
    if (own.rotation() != Quaternion::identity()) own.SetRotation(Quaternion::identity());
    if (own.localScale() != Vector3::one()) own.SetLocalScale(Vector3::one());
    LayoutRectangle* layout = GetComponent<LayoutRectangle>();
    if (!layout) layout = &sceneObject().AddComponent<LayoutRectangle>();
    layout->DriveAsCanvas(size());
}

void UICanvas::OnCreate() {
    Drive();
}

void UICanvas::OnActivate() {
    auto& registry = engine().Service<UiRegistry>();
    registry.canvases().Add(*this, liveSlot_);
    registry.LayoutChanged();
}

void UICanvas::OnDeactivate() {
    engine().Service<UiRegistry>().canvases().Remove(liveSlot_);
}

void UICanvas::Describe(TypeBuilder<UICanvas>& type) {
    type.Field("referenceResolution", &UICanvas::referenceResolution_)
        .Field("screenMatchMode", &UICanvas::screenMatchMode_)
        .Field("matchWidthOrHeight", &UICanvas::matchWidthOrHeight_)
        .Field("sortingOrder", &UICanvas::sortingOrder_);
}

}  // namespace platform
