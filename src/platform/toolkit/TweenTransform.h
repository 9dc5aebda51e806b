#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/PoseHandle.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

class Transform;

struct TweenTransformState {
    Ref<Transform> from;
    Ref<Transform> to;
    bool parentWhenFinished = false;
    // Where the object stood at its first sample, for a run without `from`.
    bool startTaken = false;
    Vector3 startPosition;
    Quaternion startRotation;
    Vector3 startScale;
    TransformPose* pose = nullptr;
    // `from` and `to`, resolved at the first sample after they were set.
    PoseHandle fromPose;
    PoseHandle toPose;

    void ForgetFrom() { fromPose = {}; }
    void ForgetTo() { toPose = {}; }
};

// Carries its object from `from` (or, without one, from where it stood at its first sample) onto `to`:
// world position, rotation and local scale. With `parentWhenFinished` the object ends as a child of `to`.
// Without `to` it does nothing.
class TweenTransform final : public TweenerKind<TweenTransform, UITweener, TweenTransformState> {
  public:
    TweenField<&State::from, &State::ForgetFrom> from{stateSlot()};
    TweenField<&State::to, &State::ForgetTo> to{stateSlot()};
    TweenField<&State::parentWhenFinished> parentWhenFinished{stateSlot()};

    static TweenTransform* Begin(SceneObject& go, float duration, Transform& to);
    static TweenTransform* Begin(SceneObject& go, float duration, Transform& from, Transform& to);

    static void Describe(TypeBuilder<TweenTransform>& type);

    static void Apply(TweenTransform& tween, State& state, float factor, bool isFinished);
};

}  // namespace platform
