#include "platform/ui/CameraViewport.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>

namespace platform {

Rect CameraViewport::ScreenRect() const {
    const LayoutRectangle* layout = GetComponent<LayoutRectangle>();
    const UICanvas* canvas = sceneObject().GetComponentInParent<UICanvas>();
    if (!layout || !canvas) return {};
    const Rect& r = layout->rect();
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    bool first = true;
    for (const Vector2 corner :
         {r.position(), Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height}, r.position() + r.size()}) {
        const Vector3 world = transform().TransformPoint({corner.x, corner.y, 0.f});
        const Vector2 screen = canvas->CanvasToScreen({world.x, world.y});
        left = first ? screen.x : std::min(left, screen.x);
        right = first ? screen.x : std::max(right, screen.x);
        bottom = first ? screen.y : std::min(bottom, screen.y);
        top = first ? screen.y : std::max(top, screen.y);
        first = false;
    }
    const Rect whole = engine().Service<Screen>().rect();
    left = std::clamp(left, 0.f, whole.width);
    right = std::clamp(right, 0.f, whole.width);
    bottom = std::clamp(bottom, 0.f, whole.height);
    top = std::clamp(top, 0.f, whole.height);
    return {left, bottom, right - left, top - bottom};
}

void CameraViewport::Apply() {
    Camera* target = camera.get();
    if (!target) return;
    UiLayout::EnsureCurrent(engine());
    const Rect pixels = ScreenRect();
    if (pixels.width > 0.f && pixels.height > 0.f) target->SetPixelRect(pixels);
}

void CameraViewport::Describe(TypeBuilder<CameraViewport>& type) {
    type.Field("camera", &CameraViewport::camera).Method("Apply", &CameraViewport::Apply);
}

}  // namespace platform
