#include "app/automation/ScreenLocator.h"

#include "platform/math/Affine2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/toolkit/ToolkitWidget.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiLayout.h"

using namespace platform;

namespace {

std::optional<Rect> UiRectOf(const SceneObject& object) {
    if (const auto* layout = object.GetComponent<LayoutRectangle>()) return layout->rect();
    if (const auto* widget = object.GetComponent<ToolkitWidget>()) return widget->localRect();
    if (const auto* collider = object.GetComponent<Collider>()) return collider->localRect();
    return std::nullopt;
}

std::optional<Vector3> WorldCentreOf(const SceneObject& object) {
    if (const auto* collider = object.GetComponent<Collider>()) return collider->bounds().center();
    if (object.GetComponent<Renderer>()) return object.transform().position();
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> ScreenLocator::CentreOf(Engine& engine, const SceneObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    const Rect screen = engine.Service<Screen>().rect();
    if (const UICanvas* canvas = object.GetComponentInParent<UICanvas>()) {
        UiLayout::EnsureCurrent(engine);
        const std::optional<Rect> rect = UiRectOf(object);
        if (!rect) return std::nullopt;
        const Vector2 centre =
            Affine2D::FromMatrix(object.transform().localToWorldMatrix()).Apply(rect->center());
        const Vector2 point = canvas->CanvasToScreen(centre);
        return screen.Contains(point) ? std::optional(point) : std::nullopt;
    }
    const std::optional<Vector3> centre = WorldCentreOf(object);
    if (!centre) return std::nullopt;
    const std::vector<Camera*> cameras = engine.Service<RenderRegistry>().camerasByDepth();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if (!(*it)->Draws(object)) continue;
        const Vector3 p = (*it)->WorldToScreenPoint(*centre);
        if (p.z >= (*it)->nearClipPlane && (*it)->SeesScreenPoint({p.x, p.y}) &&
            screen.Contains({p.x, p.y})) {
            return Vector2{p.x, p.y};
        }
    }
    return std::nullopt;
}
