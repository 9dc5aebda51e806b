#pragma once

#include "motion/TweenTowardsTransform.h"

// Carries its object from where it stood at the start onto another object's world position, rotation
// and (unless `ignoreScale`) local scale.
class TweenToTransform final : public TweenTowardsTransform<TweenToTransform> {
  public:
    platform::TweenField<&State::ignoreScale> ignoreScale{stateSlot()};

    static TweenToTransform* Begin(platform::SceneObject& go, float duration, platform::Transform& to) {
        return BeginTowards(go, duration, to);
    }

    static void Describe(platform::TypeBuilder<TweenToTransform>& type);

    static void Apply(TweenToTransform& tween, State& state, float factor, bool isFinished);
};
