#include "motion/TweenToPosition.h"

#include "platform/scene/Transform.h"

using namespace platform;

TweenToPosition* TweenToPosition::Begin(SceneObject& go, float duration, const Vector3& target) {
    TweenToPosition* tweener = UITweener::Begin<TweenToPosition>(go, duration);
    tweener->state().from.reset();
    tweener->to = target;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

TransformPose& TweenToPosition::Own(TweenToPosition& tween, State& state) {
    if (!state.pose) {
        state.mTrans = Ref<Transform>(tween.transform());
        state.pose = &tween.transform().pose();
    }
    return *state.pose;
}

Vector3 TweenToPosition::Position(TweenToPosition& tween, State& state) {
    TransformPose& pose = Own(tween, state);
    return state.isLocal ? pose.localPosition : pose.position();
}

void TweenToPosition::MoveTo(TweenToPosition& tween, State& state, const Vector3& position) {
    TransformPose& pose = Own(tween, state);
    if (state.isLocal) {
        pose.SetLocalPosition(position);
    } else {
        pose.SetPosition(position);
    }
}

void TweenToPosition::SetTo(const Vector3& target, bool local) {
    to = target;
    isLocal = local;
}

void TweenToPosition::SetToAsCurrent(bool local) {
    isLocal = local;
    StartRoutine(TakeCurrentLater());
}

Routine TweenToPosition::TakeCurrentLater() {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    SetToCurrent();
}

void TweenToPosition::SetToCurrent() {
    to = Position(*this, state());
}

void TweenToPosition::SetCurrent() {
    MoveTo(*this, state(), to);
}

void TweenToPosition::Apply(TweenToPosition& tween, State& state, float factor, bool isFinished) {
    if (!state.from) state.from = Position(tween, state);
    MoveTo(tween, state, *state.from * (1.f - factor) + state.to * factor);
    if (isFinished) state.from.reset();
}

void TweenToPosition::OnDeactivate() {
    UITweener::OnDeactivate();
    state().from.reset();
}

void TweenToPosition::Describe(TypeBuilder<TweenToPosition>& type) {
    type.Base<UITweener>()
        .Field("to", &TweenToPosition::to)
        .Field("isLocal", &TweenToPosition::isLocal)
        .Method("SetToAsCurrent", &TweenToPosition::SetToAsCurrent)
        .Method("SetToCurrent", &TweenToPosition::SetToCurrent)
        .Method("SetCurrent", &TweenToPosition::SetCurrent);
}
