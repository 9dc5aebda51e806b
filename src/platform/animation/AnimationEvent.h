#pragma once

#include "platform/scene/Callback.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {

// A call that a state makes when its time reaches `time` (seconds into the state; every round for a
// state that loops). In scene data the call is a callback: {"target": ".", "method": "OnShown"} calls
// every component of the animator's own object that has the method.
struct AnimationEvent {
    float time = 0.f;
    Callback call;

    static void Describe(StructBuilder<AnimationEvent>& type);
};

}  // namespace platform
