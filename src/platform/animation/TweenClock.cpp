#include "platform/animation/TweenClock.h"

#include "platform/runtime/Time.h"

namespace platform {

TweenClock TweenClock::Of(const Time& time) {
    return {time.deltaTime(), time.time(), time.realDeltaTime(), time.realTime()};
}

}  // namespace platform
