#include "platform/render/WorldDrawContext.h"

#include "platform/scene/Transform.h"

namespace platform {

WorldDrawContext::WorldDrawContext(GraphicsDevice& device, const Matrix4x4& worldToCamera,
                                   const Rect& viewport, float halfWidth, float halfHeight)
    : device_(device), worldToCamera_(worldToCamera) {
    const float sx = viewport.width / (2.f * halfWidth);
    const float sy = viewport.height / (2.f * halfHeight);
    cameraToDevice_ = {
        sx, 0.f, 0.f, -sy, viewport.x + viewport.width * 0.5f, viewport.y + viewport.height * 0.5f};
}

Matrix4x4 WorldDrawContext::LocalToCamera(const Transform& transform) const {
    return worldToCamera_ * transform.localToWorldMatrix();
}

Vector2 WorldDrawContext::ToDevice(const Matrix4x4& localToCamera, const Vector3& local) const {
    const Vector3 p = localToCamera.MultiplyPoint(local);
    return cameraToDevice_.Apply({p.x, p.y});
}

}  // namespace platform
