#pragma once

namespace platform {

class GraphicsDevice;

// Something drawn over the world at every frame, after the cameras and before the splash: the UI.
// Added to the engine's RenderRegistry at start-up by the layer it belongs to; drawn in that order.
class RenderPass {
  public:
    virtual ~RenderPass() = default;
    virtual void Draw(GraphicsDevice& device) = 0;
};

}  // namespace platform
