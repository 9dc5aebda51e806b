#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/scene/PoseHandle.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {
class Component;
class Transform;
}  // namespace platform

// What the two transform tweeners keep: a target transform `to`, a start marker (a scene object named
// "from" made where the tweener's object stands when it starts, destroyed when it finishes or is
// deactivated) and the re-parenting under the target at the end. The target and the marker are
// resolved to their poses once, not every frame.
struct TweenTowardsTransformState {
    platform::Ref<platform::Transform> to;
    bool parentWhenFinished = false;
    bool ignoreScale = false;
    platform::Ref<platform::Transform> from;
    platform::Ref<platform::Transform> mTrans;
    platform::PoseHandle target;
    platform::PoseHandle marker;
    platform::TransformPose* pose = nullptr;

    void ForgetTarget() { target = {}; }
    // The pose of `to`, or none without a target.
    platform::TransformPose* Target() {
        if (platform::TransformPose* kept = target.get()) return kept;
        return FindTarget();
    }
    platform::TransformPose& Own(platform::Component& tween) { return pose ? *pose : FindOwn(tween); }
    // The marker, made at the object's world position (and rotation and local scale when asked).
    platform::TransformPose& Marker(platform::Component& tween, bool withRotation, bool withScale) {
        if (platform::TransformPose* kept = marker.get()) return *kept;
        return FindMarker(tween, withRotation, withScale);
    }
    // Drops the marker, so the next run starts from wherever the object is then.
    void ClearStart(platform::Component& tween);
    // Drops the marker and, when asked, moves the object under `to`, keeping its world placement.
    void EndRun(platform::Component& tween);

  private:
    platform::TransformPose* FindTarget();
    platform::TransformPose& FindOwn(platform::Component& tween);
    platform::TransformPose& FindMarker(platform::Component& tween, bool withRotation, bool withScale);
};

template <class Kind>
class TweenTowardsTransform
    : public platform::TweenerKind<Kind, platform::UITweener, TweenTowardsTransformState> {
    using Base = platform::TweenerKind<Kind, platform::UITweener, TweenTowardsTransformState>;

  public:
    using State = TweenTowardsTransformState;

    platform::TweenField<&State::to, &State::ForgetTarget> to{this->stateSlot()};
    platform::TweenField<&State::parentWhenFinished> parentWhenFinished{this->stateSlot()};

    // The start marker while a run is under way; none otherwise.
    platform::Transform* startMarker() const { return this->state().from.get(); }

    void OnDeactivate() override {
        platform::UITweener::OnDeactivate();
        this->state().ClearStart(*this);
    }

  protected:
    TweenTowardsTransform() = default;

    // For each subclass's Begin: a ready tweener with no start yet, heading for `target`.
    static Kind* BeginTowards(platform::SceneObject& go, float duration, platform::Transform& target) {
        Kind* tweener = platform::UITweener::Begin<Kind>(go, duration);
        tweener->state().ClearStart(*tweener);
        tweener->to = platform::Ref<platform::Transform>(target);
        tweener->JumpToEndIfInstant(duration);
        return tweener;
    }

    static void DescribeTarget(platform::TypeBuilder<Kind>& type) {
        type.template Base<platform::UITweener>()
            .Field("to", &Kind::to)
            .Field("parentWhenFinished", &Kind::parentWhenFinished);
    }
};
