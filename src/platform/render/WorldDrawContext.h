#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class GraphicsDevice;
class Transform;

// What a renderer draws with while the world pass draws one camera: the device, and the way from the
// renderer's own frame to device pixels through that camera (x to the right, y up in the camera).
class WorldDrawContext {
  public:
    // `viewport` in device pixels; the camera sees `halfWidth` and `halfHeight` units either side.
    WorldDrawContext(GraphicsDevice& device, const Matrix4x4& worldToCamera, const Rect& viewport,
                     float halfWidth, float halfHeight);

    GraphicsDevice& device() const { return device_; }
    // From the frame of `transform`'s object to the camera's.
    Matrix4x4 LocalToCamera(const Transform& transform) const;
    // Camera-space x, y to device pixels.
    Affine2D CameraToDevice() const { return cameraToDevice_; }
    // A point of a renderer's frame, given that frame's LocalToCamera, in device pixels.
    Vector2 ToDevice(const Matrix4x4& localToCamera, const Vector3& local) const;

  private:
    GraphicsDevice& device_;
    Matrix4x4 worldToCamera_;
    Affine2D cameraToDevice_;
};

}  // namespace platform
