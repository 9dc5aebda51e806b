#include "platform/animation/AnimationEvent.h"

namespace platform {

void AnimationEvent::Describe(StructBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Field("call", &AnimationEvent::call);
}

}  // namespace platform
