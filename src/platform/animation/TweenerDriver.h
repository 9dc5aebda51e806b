#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <vector>

namespace platform {

class Engine;
class TweenerComponent;

// Runs every live tweener, of both families, in the late per-frame stage, in the order they came live.
// One hidden component on a scene object named "TweenerDriver" that survives scene changes does it,
// made when the first tweener comes live: walking a plain list with the frame's clock read once costs a
// small part of what a per-frame hook for every tweener would.
class TweenerDriver final : public Component {
  public:
    // The live tweeners of one engine, in the order they came live: an engine service.
    struct LiveTweeners {
        std::vector<TweenerComponent*> live;
        std::size_t holes = 0;
        Ref<TweenerDriver> driver;
    };

    static void Join(Engine& engine, TweenerComponent& tweener, int& slot);
    static void Leave(Engine& engine, int& slot);

    void LateUpdate() override;
};

}  // namespace platform
