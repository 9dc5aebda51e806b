#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/math/Vector3.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

struct TweenScaleState {
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    TransformPose* pose = nullptr;
};

// Scales its object's local scale from `from` to `to`.
class TweenScale final : public TweenerKind<TweenScale, UITweener, TweenScaleState> {
  public:
    TweenField<&State::from> from{stateSlot()};
    TweenField<&State::to> to{stateSlot()};

    Vector3 value() const { return transform().localScale(); }
    void SetValue(const Vector3& scale) { transform().SetLocalScale(scale); }

    static TweenScale* Begin(SceneObject& go, float duration, const Vector3& scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeBuilder<TweenScale>& type);

    static void Apply(TweenScale& tween, State& state, float factor, bool) {
        OwnPose(tween, state.pose).SetLocalScale(state.from * (1.f - factor) + state.to * factor);
    }
};

}  // namespace platform
