#pragma once

#include "motion/UITweener_BX.h"
#include "platform/animation/TweenerKind.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace platform {
class LayoutRectangle;
class Transform;
}  // namespace platform

namespace Orvanne::Brelvox {

struct TweenPosition_BXState {
    platform::Vector3 from;
    platform::Vector3 to;
    bool ignoreEqualFields = false;
    bool worldSpace = false;
    bool mCached = false;
    platform::Ref<platform::Transform> mTrans;
    platform::Ref<platform::LayoutRectangle> mRect;
    platform::TransformPose* pose = nullptr;
};

// Moves its object from `from` to `to`: a UI element by its anchored position, anything else by its
// local position, or either by its world position with `worldSpace`. With `ignoreEqualFields`, an axis
// whose `from` equals its `to` keeps whatever value it has.
class TweenPosition_BX final
    : public platform::TweenerKind<TweenPosition_BX, UITweener_BX, TweenPosition_BXState> {
  public:
    platform::TweenField<&State::from> from{stateSlot()};
    platform::TweenField<&State::to> to{stateSlot()};
    platform::TweenField<&State::ignoreEqualFields> ignoreEqualFields{stateSlot()};
    platform::TweenField<&State::worldSpace> worldSpace{stateSlot()};

    platform::Vector3 value() { return Read(*this, state()); }
    void SetValue(const platform::Vector3& position) { Write(*this, state(), position); }
    platform::Vector3 position() { return value(); }
    void SetPosition(const platform::Vector3& position) { SetValue(position); }

    static TweenPosition_BX* Begin(platform::SceneObject& go, float duration,
                                   const platform::Vector3& position);
    static TweenPosition_BX* Begin(platform::SceneObject& go, float duration,
                                   const platform::Vector3& position, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<TweenPosition_BX>& type);

    static void Apply(TweenPosition_BX& tween, State& state, float factor, bool) {
        Write(tween, state, state.from * (1.f - factor) + state.to * factor);
    }

  private:
    static void Cache(TweenPosition_BX& tween, State& state);
    static platform::Vector3 Read(TweenPosition_BX& tween, State& state);
    static void Write(TweenPosition_BX& tween, State& state, const platform::Vector3& position);
};

}  // namespace Orvanne::Brelvox
