#pragma once

#include "motion/TweenTowardsTransform.h"

// Carries its object from where it stood at the start onto another object's world position; rotation
// and scale stay.
class TweenToTransformPosition final : public TweenTowardsTransform<TweenToTransformPosition> {
  public:
    static TweenToTransformPosition* Begin(platform::SceneObject& go, float duration,
                                           platform::Transform& to) {
        return BeginTowards(go, duration, to);
    }

    static void Describe(platform::TypeBuilder<TweenToTransformPosition>& type) { DescribeTarget(type); }

    static void Apply(TweenToTransformPosition& tween, State& state, float factor, bool isFinished);
};
