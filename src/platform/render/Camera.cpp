#include "platform/render/Camera.h"

#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"

#include <algorithm>

namespace platform {

namespace {

// A fraction of the screen, within it: what lies off the screen is never drawn, and a rectangle of any
// size (even infinite or not a number) must give pixels that fit in an int.
float OnScreen(float fraction) {
    return fraction >= 0.f ? std::min(fraction, 1.f) : 0.f;
}

}  // namespace

Rect Camera::pixelRect() const {
    const Rect screen = engine().Service<Screen>().rect();
    const float left = OnScreen(rect.x);
    const float bottom = OnScreen(rect.y);
    const float right = std::max(left, OnScreen(rect.x + rect.width));
    const float top = std::max(bottom, OnScreen(rect.y + rect.height));
    return {left * screen.width, bottom * screen.height, (right - left) * screen.width,
            (top - bottom) * screen.height};
}

void Camera::SetPixelRect(const Rect& pixels) {
    const Rect screen = engine().Service<Screen>().rect();
    rect = {pixels.x / screen.width, pixels.y / screen.height, pixels.width / screen.width,
            pixels.height / screen.height};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

float Camera::viewHalfHeight() const {
    const float forWidth = minimumWidth > 0.f ? minimumWidth * 0.5f / aspect() : 0.f;
    return std::max(orthographicSize, forWidth);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const float halfHeight = viewHalfHeight();
    const float halfWidth = halfHeight * aspect();
    return {halfWidth > 0.f ? local.x / (2.f * halfWidth) + 0.5f : 0.5f,
            halfHeight > 0.f ? local.y / (2.f * halfHeight) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    const float vx = pixels.width > 0.f ? (screen.x - pixels.x) / pixels.width : 0.5f;
    const float vy = pixels.height > 0.f ? (screen.y - pixels.y) / pixels.height : 0.5f;
    const float halfHeight = viewHalfHeight();
    const Vector3 local{(vx - 0.5f) * 2.f * halfHeight * aspect(), (vy - 0.5f) * 2.f * halfHeight, screen.z};
    return transform().TransformPoint(local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 further = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.f});
    return {origin, further - origin};
}

Camera* Camera::main(Engine& engine) {
    Camera* last = nullptr;
    for (Camera* camera : engine.Service<RenderRegistry>().camerasByDepth()) {
        if (camera->sceneObject().CompareTag("MainCamera")) return camera;
        last = camera;
    }
    return last;
}

void Camera::OnActivate() {
    engine().Service<RenderRegistry>().cameras().Add(*this, liveSlot_);
}

void Camera::OnDeactivate() {
    engine().Service<RenderRegistry>().cameras().Remove(liveSlot_);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("minimumWidth", &Camera::minimumWidth)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace platform
