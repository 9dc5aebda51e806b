#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {

class Camera;

// Makes a camera draw into this UI element's rectangle on the screen (the part of it on the screen):
// the UI's layout decides where the world shows, so a view can sit below a grid of panels on a portrait
// screen and fill the bottom of a landscape one, or stay inside the safe area. Applied when it becomes
// active (so input of the first frame meets the camera where it will draw) and every frame before drawing.
class CameraViewport final : public Component {
  public:
    Ref<Camera> camera;

    // The element's rectangle in screen pixels, as the UI is laid out now; empty outside a canvas.
    Rect ScreenRect() const;
    void Apply();

    void OnActivate() override { Apply(); }
    void LateUpdate() override { Apply(); }

    static void Describe(TypeBuilder<CameraViewport>& type);
};

}  // namespace platform
