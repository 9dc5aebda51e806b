#pragma once

#include "platform/animation/TweenLane.h"
#include "platform/animation/TweenerDriver.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TransformPose.h"

namespace platform {

// One kind of tweener within its family (Family: the toolkit's UITweener or the shell's UITweener_BX).
// Its own fields live in a record of type KindState, kept beside the factor arithmetic's wherever that
// is, and its update is the static Kind::Apply(Kind&, KindState&, factor, isFinished), which the driver
// calls for every running tweener of the kind without a virtual call. Apply reads and writes the record;
// it touches the tweener itself only on the rare paths (a first lookup, a finish).
template <class Kind, class Family, class KindState>
class TweenerKind : public Family {
  public:
    using State = KindState;

  protected:
    TweenerKind() = default;

    State& state() { return *state_; }
    const State& state() const { return *state_; }

    void OnUpdate(float factor, bool isFinished) final {
        Kind::Apply(static_cast<Kind&>(*this), *state_, factor, isFinished);
    }

    // The kind's fields bind to this, as TweenField<&State::member> name{this->stateSlot()}.
    State* const& stateSlot() const { return state_; }

    // The pose of the tweener's own transform, looked up once and kept in the record.
    static TransformPose& OwnPose(Kind& tween, TransformPose*& kept) {
        if (!kept) kept = &tween.transform().pose();
        return *kept;
    }

  private:
    friend class TweenLane<Kind>;

    void JoinDriver() final { TweenerDriver::LaneOf<Kind>(this->engine()).Join(static_cast<Kind&>(*this)); }
    void LeaveDriver() final { TweenerDriver::LaneOf<Kind>(this->engine()).Leave(static_cast<Kind&>(*this)); }

    State& ownState() { return ownState_; }
    void UseState(State& state) { state_ = &state; }
    void UseOwnState() { state_ = &ownState_; }

    State ownState_;
    State* state_ = &ownState_;
};

}  // namespace platform
