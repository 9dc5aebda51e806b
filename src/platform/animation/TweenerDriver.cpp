#include "platform/animation/TweenerDriver.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void TweenLanes::Run(const TweenClock& clock) {
    // By index: a tweener of a new kind that comes live meanwhile adds a lane; it starts next frame.
    const std::size_t count = lanes_.size();
    for (std::size_t i = 0; i < count; ++i)
        lanes_[i]->Run(clock);
    for (const auto& lane : lanes_)
        lane->Compact();
}

std::size_t TweenLanes::size() const {
    std::size_t running = 0;
    for (const auto& lane : lanes_)
        running += lane->size();
    return running;
}

void TweenerDriver::MakeDriver(Engine& engine, LiveTweeners& tweeners) {
    SceneObject& object = engine.scenes().CreateObject("TweenerDriver");
    tweeners.driver = Ref<TweenerDriver>(object.AddComponent<TweenerDriver>());
    engine.scenes().SurviveSceneChange(object);
}

void TweenerDriver::LateUpdate() {
    engine().Service<LiveTweeners>().live.Run(TweenClock::Of(engine().time()));
}

}  // namespace platform
