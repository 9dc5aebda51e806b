#pragma once

#include "platform/render/RenderPass.h"
#include "platform/runtime/LiveList.h"

#include <memory>
#include <vector>

namespace platform {

class Camera;
class Renderer;

// The live cameras and renderers of one engine, and the passes drawn over the world:
// engine.Service<RenderRegistry>().
class RenderRegistry {
  public:
    LiveList<Camera>& cameras() { return cameras_; }
    LiveList<Renderer>& renderers() { return renderers_; }
    // The live cameras in drawing order: increasing depth.
    std::vector<Camera*> camerasByDepth() const;

    void AddOverlay(std::unique_ptr<RenderPass> pass) { overlays_.push_back(std::move(pass)); }
    const std::vector<std::unique_ptr<RenderPass>>& overlays() const { return overlays_; }

  private:
    LiveList<Camera> cameras_;
    LiveList<Renderer> renderers_;
    std::vector<std::unique_ptr<RenderPass>> overlays_;
};

}  // namespace platform
