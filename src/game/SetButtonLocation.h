#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class Camera;
class Transform;
class UIButton;
class UICanvas;
}  // namespace platform

// Places a UI button, anchored at its canvas's centre, over a scene object as a camera sees it; done
// whenever the component becomes active.
//
// Scene data: `thebutton`, `obj`, `theCam`, `canvas`.
class SetButtonLocation final : public platform::Component {
  public:
    platform::Ref<platform::UIButton> thebutton;
    platform::Ref<platform::Transform> obj;
    platform::Ref<platform::Camera> theCam;
    platform::Ref<platform::UICanvas> canvas;

    void OnActivate() override;

    static void Describe(platform::TypeBuilder<SetButtonLocation>& type);
};
