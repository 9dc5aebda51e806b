#include "platform/animation/TweenerDriver.h"

#include "platform/animation/TweenerComponent.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Prefetch.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

// Tweeners and their objects lie wherever the heap put them; with thousands of them the walk would wait
// on memory. Asking for a tweener a few places ahead, and for its object's transform a little later,
// lets those waits overlap the work before them.
constexpr std::size_t kTweenersAhead = 8;
constexpr std::size_t kTransformsAhead = 4;

}  // namespace

void TweenerDriver::Join(Engine& engine, TweenerComponent& tweener, int& slot) {
    LiveTweeners& tweeners = engine.Service<LiveTweeners>();
    if (slot >= 0) return;
    slot = static_cast<int>(tweeners.live.size());
    tweeners.live.push_back(&tweener);
    if (!tweeners.driver) {
        SceneObject& object = engine.scenes().CreateObject("TweenerDriver");
        tweeners.driver = Ref<TweenerDriver>(object.AddComponent<TweenerDriver>());
        engine.scenes().SurviveSceneChange(object);
    }
}

void TweenerDriver::Leave(Engine& engine, int& slot) {
    if (slot < 0) return;
    LiveTweeners& tweeners = engine.Service<LiveTweeners>();
    tweeners.live[static_cast<std::size_t>(slot)] = nullptr;
    ++tweeners.holes;
    slot = -1;
}

void TweenerDriver::LateUpdate() {
    LiveTweeners& tweeners = engine().Service<LiveTweeners>();
    const Time& time = engine().time();
    const TweenerComponent::Clock clock{time.deltaTime(), time.time(), time.realDeltaTime(), time.realTime()};
    // Tweeners that come live meanwhile start in the next frame; those that leave leave a hole.
    const std::size_t count = tweeners.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kTweenersAhead < count && tweeners.live[i + kTweenersAhead]) {
            Prefetch(tweeners.live[i + kTweenersAhead], sizeof(TweenerComponent) + 64);
        }
        if (i + kTransformsAhead < count && tweeners.live[i + kTransformsAhead]) {
            Prefetch(&tweeners.live[i + kTransformsAhead]->transform(), sizeof(Transform));
        }
        if (TweenerComponent* tweener = tweeners.live[i]) tweener->Advance(clock);
    }
    if (tweeners.holes == 0) return;
    std::size_t kept = 0;
    for (TweenerComponent* tweener : tweeners.live) {
        if (!tweener) continue;
        tweener->driverSlot_ = static_cast<int>(kept);
        tweeners.live[kept++] = tweener;
    }
    tweeners.live.resize(kept);
    tweeners.holes = 0;
}

}  // namespace platform
