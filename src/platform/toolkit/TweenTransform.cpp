#include "platform/toolkit/TweenTransform.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// The pose behind a reference, resolved once and kept; none while the reference is absent.
TransformPose* Resolve(const Ref<Transform>& reference, PoseHandle& kept) {
    if (TransformPose* pose = kept.get()) return pose;
    Transform* transform = reference.get();
    if (!transform) return nullptr;
    kept = PoseHandle(*transform);
    return kept.get();
}

}  // namespace

void TweenTransform::Apply(TweenTransform& tween, State& state, float factor, bool isFinished) {
    TransformPose* target = Resolve(state.to, state.toPose);
    if (!target) return;
    TransformPose& own = OwnPose(tween, state.pose);
    if (!state.startTaken) {
        state.startTaken = true;
        state.startPosition = own.position();
        state.startRotation = own.rotation();
        state.startScale = own.localScale;
    }
    TransformPose* start = Resolve(state.from, state.fromPose);
    const Vector3 position = start ? start->position() : state.startPosition;
    const Quaternion rotation = start ? start->rotation() : state.startRotation;
    const Vector3 scale = start ? start->localScale : state.startScale;
    own.SetPose(position * (1.f - factor) + target->position() * factor,
                Quaternion::SlerpDirection(rotation, target->rotation(), Mathf::Clamp01(factor)),
                scale * (1.f - factor) + target->localScale * factor);
    if (state.parentWhenFinished && isFinished) tween.transform().SetParent(state.to.get());
}

TweenTransform* TweenTransform::Begin(SceneObject& go, float duration, Transform& target) {
    TweenTransform* tweener = UITweener::Begin<TweenTransform>(go, duration);
    tweener->from = nullptr;
    tweener->to = Ref<Transform>(target);
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

TweenTransform* TweenTransform::Begin(SceneObject& go, float duration, Transform& start, Transform& target) {
    TweenTransform* tweener = UITweener::Begin<TweenTransform>(go, duration);
    tweener->from = Ref<Transform>(start);
    tweener->to = Ref<Transform>(target);
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenTransform::Describe(TypeBuilder<TweenTransform>& type) {
    type.Base<UITweener>()
        .Field("from", &TweenTransform::from)
        .Field("to", &TweenTransform::to)
        .Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

}  // namespace platform
