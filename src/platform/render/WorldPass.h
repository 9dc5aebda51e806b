#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <vector>

namespace platform {

class Camera;
class Engine;
class GraphicsDevice;

// Draws the world through every enabled camera, in increasing depth: each camera clears its viewport
// (unless told not to) and draws the live renderers in front of it, by sorting order and then from far
// to near, clipped to its viewport; each renderer draws itself.
class WorldPass {
  public:
    WorldPass(Engine& engine, GraphicsDevice& device) : engine_(engine), device_(device) {}

    // The colour the first camera clears the whole screen to, when it does: the frame can start with
    // it instead of clearing twice.
    std::optional<Color> FullScreenClear() const;
    // Draws every camera; the first one's clearing is left out when the frame already did it.
    void Draw(bool firstCleared);

  private:
    void DrawCamera(const Camera& camera, bool cleared);

    Engine& engine_;
    GraphicsDevice& device_;
};

}  // namespace platform
