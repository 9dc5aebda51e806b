#pragma once

#include "platform/runtime/LiveList.h"

#include <vector>

namespace platform {

class Camera;
class Renderer;

// The live cameras and renderers of one engine: engine.Service<RenderRegistry>().
class RenderRegistry {
  public:
    LiveList<Camera>& cameras() { return cameras_; }
    LiveList<Renderer>& renderers() { return renderers_; }
    // The live cameras in drawing order: increasing depth.
    std::vector<Camera*> camerasByDepth() const;

  private:
    LiveList<Camera> cameras_;
    LiveList<Renderer> renderers_;
};

}  // namespace platform
