#include "platform/animation/TweenerComponent.h"

#include "platform/animation/TweenClock.h"
#include "platform/runtime/Engine.h"

namespace platform {

void TweenerComponent::Play(bool forward) {
    SetDirection(forward);
    SetEnabled(true);
    UpdateTween();
}

void TweenerComponent::ResetToBeginning() {
    Sample(core_->RewindFactor(), false);
}

void TweenerComponent::Toggle() {
    core_->FlipForToggle();
    SetEnabled(true);
}

void TweenerComponent::JumpToEndIfInstant(float duration) {
    if (duration > 0.f) return;
    Sample(1.f, true);
    SetEnabled(false);
}

void TweenerComponent::UpdateTween() {
    const TweenClock clock = TweenClock::Of(engine().time());
    const TweenCore::Step step = core_->ignoreTimeScale ? core_->Advance(clock.realDelta, clock.realTime)
                                                        : core_->Advance(clock.delta, clock.time);
    if (step == TweenCore::Step::Sample) {
        OnUpdate(core_->Shape(core_->mFactor), false);
    } else if (step == TweenCore::Step::Finish) {
        Finish();
    }
}

void TweenerComponent::OnActivate() {
    if (driverSlot < 0) JoinDriver();
}

void TweenerComponent::OnDeactivate() {
    core_->mStarted = false;
    if (driverSlot >= 0) LeaveDriver();
}

void TweenerComponent::Finish() {
    Sample(core_->mFactor, true);
    SetEnabled(false);
    AnnounceFinish();
}

}  // namespace platform
