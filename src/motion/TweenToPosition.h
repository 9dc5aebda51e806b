#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

#include <optional>

struct TweenToPositionState {
    platform::Vector3 to;
    bool isLocal = false;
    // The start, taken when the tween starts moving.
    std::optional<platform::Vector3> from;
    // Its transform, and the pose behind it, cached at the first use.
    platform::Ref<platform::Transform> mTrans;
    platform::TransformPose* pose = nullptr;
};

// Moves its object to the fixed point `to` (local or world position per `isLocal`) from wherever the
// object is when it starts moving; the start is dropped when it finishes or is deactivated, so each run
// starts afresh.
class TweenToPosition final
    : public platform::TweenerKind<TweenToPosition, platform::UITweener, TweenToPositionState> {
  public:
    platform::TweenField<&State::to> to{stateSlot()};
    platform::TweenField<&State::isLocal> isLocal{stateSlot()};

    static TweenToPosition* Begin(platform::SceneObject& go, float duration, const platform::Vector3& to);

    void SetTo(const platform::Vector3& target, bool local);
    // Sets `isLocal` now and, two frames later, takes the object's position then as `to`.
    void SetToAsCurrent(bool local);
    void SetToCurrent();
    // Puts the object at `to` at once.
    void SetCurrent();

    void OnDeactivate() override;

    static void Describe(platform::TypeBuilder<TweenToPosition>& type);

    static void Apply(TweenToPosition& tween, State& state, float factor, bool isFinished);

  private:
    platform::Routine TakeCurrentLater();
    static platform::TransformPose& Own(TweenToPosition& tween, State& state);
    static platform::Vector3 Position(TweenToPosition& tween, State& state);
    static void MoveTo(TweenToPosition& tween, State& state, const platform::Vector3& position);
};
