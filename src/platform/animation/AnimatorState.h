#pragma once

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

namespace platform {

class Component;

// A named state and the clip it plays: how long (and whether it starts over), how fast, the property
// tracks it drives meanwhile and the events it calls on the way. A state without tracks shows nothing
// of its own ("Empty").
struct AnimatorState {
    std::string name;
    float length = 1.f;
    float speed = 1.f;
    bool loop = false;
    std::vector<AnimatedProperty> properties;
    // Components told when the animator leaves this state (those that are AnimatorStateListeners).
    std::vector<Ref<Component>> behaviours;
    std::vector<AnimationEvent> events;

    static void Describe(StructBuilder<AnimatorState>& type);
};

}  // namespace platform
