#pragma once

#include "platform/animation/TweenCurve.h"
#include "platform/animation/TweenMath.h"

#include <cmath>

namespace platform {

// The factor arithmetic both tweener families share: a factor that moves from 0 to 1 (or back) over
// `duration` after `delay`, with its styles and directions, and the easing and value curve that shape
// it before a subclass applies it to a property. The families add the component, the enabling and
// what happens when a tweener finishes.
class TweenCore {
  public:
    using Direction = AnimationOrTween::Direction;

    // What one update asks of the tweener that runs it.
    enum class Step { Waiting, Sample, Finish };

    // Thousands of these are walked every frame, so the record is kept small: 56 bytes.
    float mFactor = 0.f;
    float mAmountPerDelta = 1000.f;
    float mDuration = 0.f;
    float duration = 1.f;
    float mStartTime = 0.f;
    float delay = 0.f;
    int tweenGroup = 0;
    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    bool mStarted = false;
    bool ignoreTimeScale = true;
    bool steeperCurves = false;
    // Applied after the easing method; absent means none.
    TweenCurve animationCurve = TweenCurve::Default();

    // The signed factor change per second, recomputed when `duration` changed; keeps the direction.
    float amountPerDelta() {
        if (mDuration != duration) Recompute();
        return mAmountPerDelta;
    }
    float tweenFactor() const { return mFactor; }
    // Stores the value clamped to [0, 1]; samples nothing.
    void SetTweenFactor(float factor);
    Direction direction() { return amountPerDelta() < 0.f ? Direction::Reverse : Direction::Forward; }

    void SetForward() { mAmountPerDelta = AbsoluteAmountPerDelta(); }
    void SetReverse() { mAmountPerDelta = -AbsoluteAmountPerDelta(); }
    void SetDirection(bool forward) { forward ? SetForward() : SetReverse(); }
    // A tweener that has moved turns round; one that has not goes forward.
    void FlipForToggle();
    // Back to the start of the current direction; returns the factor to sample.
    float RewindFactor();

    // Steps 2 to 7 of an update, for a frame of `delta` seconds at `time`: starts the delay, moves the
    // factor and applies the style. With Finish the factor is already clamped for the last sample.
    [[gnu::always_inline]] Step Advance(float delta, float time) {
        if (!mStarted) {
            mStarted = true;
            mStartTime = time + delay;
        }
        if (time < mStartTime) return Step::Waiting;
        mFactor += delta * amountPerDelta();
        switch (style) {
            case TweenStyle::Loop:
                if (mFactor > 1.f) mFactor -= std::floor(mFactor);
                return Step::Sample;
            case TweenStyle::PingPong:
                if (mFactor > 1.f || mFactor < 0.f) TurnAround();
                return Step::Sample;
            case TweenStyle::Once:
                if (duration == 0.f || mFactor > 1.f || mFactor < 0.f) {
                    mFactor = mFactor < 0.f ? 0.f : (mFactor > 1.f ? 1.f : mFactor);
                    return Step::Finish;
                }
                return Step::Sample;
        }
        return Step::Sample;
    }

    // The update of nearly every tweener in nearly every frame, or false (having changed nothing) for one
    // that needs the whole of Advance and Shape: started, its delay over, its duration unchanged and not
    // 0, linear and without a keyed curve, with a factor that lands strictly inside (0, 1). There every
    // style and every curve leave the factor as it is, so `sample` is what Advance and Shape would give.
    [[gnu::always_inline]] bool PlainStep(float delta, float time, float& sample) {
        if (!mStarted || time < mStartTime || mDuration != duration || duration == 0.f) return false;
        if (method != TweenMethod::Linear || animationCurve.keyed()) return false;
        const float factor = mFactor + delta * mAmountPerDelta;
        if (!(factor > 0.f && factor < 1.f)) return false;
        mFactor = factor;
        sample = factor;
        return true;
    }

    // The factor as the property sees it: clamped, eased, then through the value curve.
    [[gnu::always_inline]] float Shape(float factor) const {
        const float eased = TweenMath::Ease(method, steeperCurves, factor);
        return animationCurve ? animationCurve.Evaluate(eased) : eased;
    }

    // What the generic Begin does to a reused or new tweener, apart from enabling it.
    void PrepareForBegin(float newDuration);

  private:
    float AbsoluteAmountPerDelta();
    void Recompute();
    // A ping-pong past either end comes back by as much and turns round.
    void TurnAround();
};

}  // namespace platform
