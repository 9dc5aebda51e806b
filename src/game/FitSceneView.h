#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class Camera;
}

// Keeps a rectangle of the world (`width` by `height` units around the camera's centre) in view of the
// camera on its object, whatever the screen's shape: wholly inside the picture, or, with `cover`,
// filling it and cut at the longer sides. It follows changes of the screen's size.
//
// Scene data: `width`, `height`, `cover`.
class FitSceneView final : public platform::Component {
  public:
    float width = 12.8f;
    float height = 7.2f;
    bool cover = false;

    void OnCreate() override;
    void LateUpdate() override { Fit(); }
    void Fit();

    static void Describe(platform::TypeBuilder<FitSceneView>& type);

  private:
    platform::Ref<platform::Camera> camera_;
};
