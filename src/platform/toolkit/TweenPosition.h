#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/math/Vector3.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

struct TweenPositionState {
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    TransformPose* pose = nullptr;
};

// Moves its object's local position (world position with `worldSpace`) from `from` to `to`.
class TweenPosition final : public TweenerKind<TweenPosition, UITweener, TweenPositionState> {
  public:
    TweenField<&State::from> from{stateSlot()};
    TweenField<&State::to> to{stateSlot()};
    TweenField<&State::worldSpace> worldSpace{stateSlot()};

    Vector3 value() const;
    void SetValue(const Vector3& position);

    static TweenPosition* Begin(SceneObject& go, float duration, const Vector3& position);
    static TweenPosition* Begin(SceneObject& go, float duration, const Vector3& position, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeBuilder<TweenPosition>& type);

    static void Apply(TweenPosition& tween, State& state, float factor, bool) {
        TransformPose& pose = OwnPose(tween, state.pose);
        const Vector3 position = state.from * (1.f - factor) + state.to * factor;
        if (state.worldSpace) {
            pose.SetPosition(position);
        } else {
            pose.SetLocalPosition(position);
        }
    }
};

}  // namespace platform
