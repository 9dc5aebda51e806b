#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

struct TweenRotationState {
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;
    TransformPose* pose = nullptr;
};

// Turns its object's local rotation from the Euler angles `from` to `to` (degrees), angle by angle, or
// along the shortest arc with `quaternionLerp`. The factor is held within [0, 1].
class TweenRotation final : public TweenerKind<TweenRotation, UITweener, TweenRotationState> {
  public:
    TweenField<&State::from> from{stateSlot()};
    TweenField<&State::to> to{stateSlot()};
    TweenField<&State::quaternionLerp> quaternionLerp{stateSlot()};

    Quaternion value() const { return transform().localRotation(); }
    void SetValue(const Quaternion& rotation) { transform().SetLocalRotation(rotation); }

    static TweenRotation* Begin(SceneObject& go, float duration, const Quaternion& rotation);

    void SetStartToCurrentValue() override { from = value().EulerAngles(); }
    void SetEndToCurrentValue() override { to = value().EulerAngles(); }

    static void Describe(TypeBuilder<TweenRotation>& type);

    static void Apply(TweenRotation& tween, State& state, float factor, bool isFinished);
};

}  // namespace platform
