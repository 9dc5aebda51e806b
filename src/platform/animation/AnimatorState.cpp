#include "platform/animation/AnimatorState.h"

namespace platform {

void AnimatorState::Describe(StructBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("properties", &AnimatorState::properties)
        .Field("events", &AnimatorState::events)
        .Field("behaviours", &AnimatorState::behaviours);
}

}  // namespace platform
