#pragma once

#include "platform/animation/TweenLane.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// The running tweeners of an engine, one lane per kind, in the order the kinds first ran.
class TweenLanes {
  public:
    template <class Kind>
    TweenLane<Kind>& Of() {
        TweenLaneBase*& lane = byKind_[std::type_index(typeid(Kind))];
        if (!lane) {
            lanes_.push_back(std::make_unique<TweenLane<Kind>>());
            lane = lanes_.back().get();
        }
        return static_cast<TweenLane<Kind>&>(*lane);
    }

    void Run(const TweenClock& clock);
    // How many tweeners are running.
    std::size_t size() const;

  private:
    std::vector<std::unique_ptr<TweenLaneBase>> lanes_;
    std::unordered_map<std::type_index, TweenLaneBase*> byKind_;
};

// Runs every live tweener, of both families, in the late per-frame stage: kind after kind, each kind's
// tweeners in the order they came live. One hidden component on a scene object named "TweenerDriver"
// that survives scene changes does it, made when the first tweener comes live.
class TweenerDriver final : public Component {
  public:
    // The live tweeners of one engine: an engine service.
    struct LiveTweeners {
        TweenLanes live;
        Ref<TweenerDriver> driver;
    };

    // The lane of a kind, with the driver made if there is none yet.
    template <class Kind>
    static TweenLane<Kind>& LaneOf(Engine& engine) {
        LiveTweeners& tweeners = engine.Service<LiveTweeners>();
        if (!tweeners.driver) MakeDriver(engine, tweeners);
        return tweeners.live.Of<Kind>();
    }

    void LateUpdate() override;

  private:
    static void MakeDriver(Engine& engine, LiveTweeners& tweeners);
};

}  // namespace platform
