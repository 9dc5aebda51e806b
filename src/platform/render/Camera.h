#pragma once

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumTraits.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/TypeBuilder.h"

#include <array>

namespace platform {

class Engine;

// An orthographic view of the world: it looks along its object's forward axis (+z) with +y up, shows
// `orthographicSize` world units above and below its centre (more when a narrow viewport would show
// less than `minimumWidth` world units across), and draws into its viewport, a part of
// the screen given in fractions (`rect`) or pixels (`pixelRect`). Enabled cameras draw in increasing
// `depth`, each clearing its viewport first unless told not to; the UI is drawn over them all. A camera
// draws, and takes the touches of, only the objects on the layers of its `cullingMask`.
class Camera final : public Component {
  public:
    enum class ClearFlags { SolidColor = 0, Nothing = 1 };

    float orthographicSize = 5.f;
    // A view at least this wide, in world units (0: none): on a portrait screen the view grows taller
    // instead of cutting off the sides of what a landscape screen shows.
    float minimumWidth = 0.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    int depth = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    Rect rect{0.f, 0.f, 1.f, 1.f};
    LayerMask cullingMask = LayerMask::Everything();

    bool Draws(const SceneObject& object) const { return cullingMask.Contains(object.layer()); }

    // The viewport in screen pixels (origin at the lower left): the part of `rect` on the screen.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    float aspect() const;
    // World units shown above and below the centre: `orthographicSize`, or more to keep `minimumWidth`.
    float viewHalfHeight() const;

    // (x, y) in 0..1 across the viewport, z the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at `screen` (pixels) and `screen.z` in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane, straight ahead through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    bool SeesScreenPoint(Vector2 screen) const { return pixelRect().Contains(screen); }

    // The enabled camera tagged "MainCamera", or else the enabled camera drawn last.
    static Camera* main(Engine& engine);

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(TypeBuilder<Camera>& type);

  private:
    int liveSlot_ = -1;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::Camera::ClearFlags> {
    using F = platform::Camera::ClearFlags;
    static constexpr std::array entries{EnumEntry{F::SolidColor, "SolidColor"},
                                        EnumEntry{F::Nothing, "Nothing"}};
};
