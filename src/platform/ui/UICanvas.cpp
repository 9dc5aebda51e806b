#include "platform/ui/UICanvas.h"

#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UiRegistry.h"

#include <algorithm>

namespace platform {

void UICanvas::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0.f || resolution.y <= 0.f) return;
    referenceResolution_ = resolution;
    engine().Service<UiRegistry>().LayoutChanged();
}

float UICanvas::scaleFactor() const {
    const Screen& screen = engine().Service<Screen>();
    return std::min(static_cast<float>(screen.width()) / referenceResolution_.x,
                    static_cast<float>(screen.height()) / referenceResolution_.y);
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
        .Field("sortingOrder", &UICanvas::sortingOrder_);
}

}  // namespace platform
