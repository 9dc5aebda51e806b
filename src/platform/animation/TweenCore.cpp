#include "platform/animation/TweenCore.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform {

void TweenCore::Recompute() {
    mDuration = duration;
    const float magnitude = duration > 0.f ? 1.f / duration : 1000.f;
    mAmountPerDelta = mAmountPerDelta < 0.f ? -magnitude : magnitude;
}

float TweenCore::AbsoluteAmountPerDelta() {
    return std::fabs(amountPerDelta());
}

void TweenCore::SetTweenFactor(float factor) {
    mFactor = Mathf::Clamp01(factor);
}

void TweenCore::FlipForToggle() {
    mAmountPerDelta = mFactor > 0.f ? -amountPerDelta() : AbsoluteAmountPerDelta();
}

float TweenCore::RewindFactor() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.f ? 1.f : 0.f;
    return mFactor;
}

void TweenCore::TurnAround() {
    if (mFactor > 1.f) {
        mFactor = 1.f - (mFactor - std::floor(mFactor));
    } else {
        mFactor = -mFactor;
        mFactor -= std::floor(mFactor);
    }
    mAmountPerDelta = -mAmountPerDelta;
}

void TweenCore::PrepareForBegin(float newDuration) {
    mStarted = false;
    duration = newDuration;
    mFactor = 0.f;
    amountPerDelta();
    style = TweenStyle::Once;
    mAmountPerDelta = AbsoluteAmountPerDelta();
    animationCurve.ResetToDefault();
}

}  // namespace platform
