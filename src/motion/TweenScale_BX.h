#pragma once

#include "motion/UITweener_BX.h"
#include "platform/animation/TweenerKind.h"
#include "platform/math/Vector3.h"

namespace Orvanne::Brelvox {

struct TweenScale_BXState {
    platform::Vector3 from = platform::Vector3::one();
    platform::Vector3 to = platform::Vector3::one();
    platform::TransformPose* pose = nullptr;
};

// Scales its object's local scale from `from` to `to`.
class TweenScale_BX final : public platform::TweenerKind<TweenScale_BX, UITweener_BX, TweenScale_BXState> {
  public:
    platform::TweenField<&State::from> from{stateSlot()};
    platform::TweenField<&State::to> to{stateSlot()};

    platform::Vector3 value() const { return transform().localScale(); }
    void SetValue(const platform::Vector3& scale) { transform().SetLocalScale(scale); }
    platform::Vector3 scale() const { return value(); }
    void SetScale(const platform::Vector3& scale) { SetValue(scale); }

    static TweenScale_BX* Begin(platform::SceneObject& go, float duration, const platform::Vector3& scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    static void Describe(platform::TypeBuilder<TweenScale_BX>& type);

    static void Apply(TweenScale_BX& tween, State& state, float factor, bool) {
        OwnPose(tween, state.pose).SetLocalScale(state.from * (1.f - factor) + state.to * factor);
    }
};

}  // namespace Orvanne::Brelvox
