#include "platform/render/WorldPass.h"

#include "platform/render/Camera.h"
#include "platform/render/DeviceProjection.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldDrawContext.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"

#include <algorithm>
#include <vector>

namespace platform {

std::optional<Color> WorldPass::FullScreenClear() const {
    const std::vector<Camera*> cameras = engine_.Service<RenderRegistry>().camerasByDepth();
    if (cameras.empty()) return std::nullopt;
    const Camera& first = *cameras.front();
    const Rect screen = engine_.Service<Screen>().rect();
    const Rect view = first.pixelRect();
    const bool covers = view.x <= 0.f && view.y <= 0.f && view.x + view.width >= screen.width &&
                        view.y + view.height >= screen.height;
    if (!covers || first.clearFlags != Camera::ClearFlags::SolidColor) return std::nullopt;
    Color background = first.backgroundColor;
    background.a = 1.f;
    return background;
}

void WorldPass::Draw(bool firstCleared) {
    bool cleared = firstCleared;
    for (Camera* camera : engine_.Service<RenderRegistry>().camerasByDepth()) {
        DrawCamera(*camera, cleared);
        cleared = false;
    }
    device_.SetClip(std::nullopt);
}

void WorldPass::DrawCamera(const Camera& camera, bool cleared) {
    const Screen& screen = engine_.Service<Screen>();
    const Matrix4x4 worldToCamera = camera.transform().worldToLocalMatrix();
    const Rect viewport =
        DeviceProjection{static_cast<float>(screen.height())}.FromScreen(camera.pixelRect());
    const float halfHeight = camera.viewHalfHeight();
    const float halfWidth = halfHeight * camera.aspect();
    if (halfHeight <= 0.f || viewport.width <= 0.f || viewport.height <= 0.f) return;

    device_.SetClip(viewport);
    if (!cleared && camera.clearFlags == Camera::ClearFlags::SolidColor) {
        Color background = camera.backgroundColor;
        background.a = 1.f;
        device_.FillRect(viewport, background);
    }

    struct Entry {
        const Renderer* renderer;
        float depth;
    };
    std::vector<Entry> visible;
    for (const Renderer* renderer : engine_.Service<RenderRegistry>().renderers().items()) {
        if (!camera.Draws(renderer->sceneObject())) continue;
        const float depth = worldToCamera.MultiplyPoint(renderer->transform().position()).z;
        if (depth < camera.nearClipPlane || depth > camera.farClipPlane) continue;
        visible.push_back({renderer, depth});
    }
    std::stable_sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    const WorldDrawContext context(device_, worldToCamera, viewport, halfWidth, halfHeight);
    for (const Entry& entry : visible)
        entry.renderer->Draw(context);
}

}  // namespace platform
