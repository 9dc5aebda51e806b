#include "platform/animation/AnimationCurve.h"
#include "platform/animation/TweenCore.h"
#include "platform/animation/TweenMath.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace {

struct EaseCase {
    TweenMethod method;
    bool steeper;
    float factor;
    float expected;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, ShapesTheClampedFactor) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(TweenMath::Ease(c.method, c.steeper, c.factor), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, Easing,
                         ::testing::Values(EaseCase{TweenMethod::Linear, false, 0.25f, 0.25f},
                                           EaseCase{TweenMethod::Linear, false, 1.5f, 1.f},
                                           EaseCase{TweenMethod::Linear, false, -0.5f, 0.f},
                                           EaseCase{TweenMethod::EaseIn, false, 0.5f, 0.2928932f},
                                           EaseCase{TweenMethod::EaseIn, true, 0.5f, 0.25f},
                                           EaseCase{TweenMethod::EaseOut, false, 0.5f, 0.7071068f},
                                           EaseCase{TweenMethod::EaseOut, true, 0.5f, 0.75f},
                                           EaseCase{TweenMethod::EaseInOut, false, 0.25f, 0.0908451f},
                                           EaseCase{TweenMethod::EaseInOut, true, 0.5f, 0.5f},
                                           EaseCase{TweenMethod::EaseInOut, true, 0.25f, 0.125f},
                                           EaseCase{TweenMethod::EaseInOut, true, 0.75f, 0.875f},
                                           EaseCase{TweenMethod::BounceIn, false, 0.f, 0.f},
                                           EaseCase{TweenMethod::BounceIn, false, 0.5f, 0.765625f},
                                           EaseCase{TweenMethod::BounceIn, false, 0.8f, 0.94f},
                                           EaseCase{TweenMethod::BounceOut, false, 0.f, 0.f},
                                           EaseCase{TweenMethod::BounceOut, false, 1.f, 1.f},
                                           EaseCase{TweenMethod::BounceOut, false, 0.9f, 0.924375f}));

TEST(AnimationCurve, DefaultKeysAreTheIdentityAndTheEndsHold) {
    const AnimationCurve curve = AnimationCurve::Default();
    for (const float t : {0.f, 0.1f, 0.25f, 0.5f, 0.9f, 1.f})
        EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f) << t;
    EXPECT_EQ(curve.Evaluate(-1.f), 0.f);
    EXPECT_EQ(curve.Evaluate(2.f), 1.f);
}

TEST(AnimationCurve, InterpolatesBetweenNeighbouringKeysByHermite) {
    // A bump: up to 1 at the middle and back, flat at every key.
    const AnimationCurve bump({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}});
    EXPECT_NEAR(bump.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(bump.Evaluate(0.5f), 1.f, 1e-6f);
    EXPECT_NEAR(bump.Evaluate(0.75f), 0.5f, 1e-6f);
    // Steep tangents overshoot the keys' values.
    const AnimationCurve overshoot({{0.f, 0.f, 0.f, 3.f}, {1.f, 1.f, -3.f, 0.f}});
    EXPECT_GT(overshoot.Evaluate(0.8f), 1.f);
    // An infinite tangent holds the earlier key's value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.f, 0.f, 0.f, inf}, {1.f, 1.f, 0.f, 0.f}});
    EXPECT_EQ(step.Evaluate(0.99f), 0.f);
    EXPECT_EQ(step.Evaluate(1.f), 1.f);
}

TEST(AnimationCurve, ResetToDefaultReusesItsStorage) {
    AnimationCurve curve({{0.f, 0.f, 0.f, 0.f}, {0.3f, 2.f, 0.f, 0.f}, {1.f, 5.f, 0.f, 0.f}});
    const Keyframe* storage = curve.keys().data();
    curve.ResetToDefault();
    EXPECT_EQ(curve, AnimationCurve::Default());
    EXPECT_EQ(curve.keys().data(), storage);
}

// The factor arithmetic both tweener families run.
class Factor : public ::testing::Test {
  protected:
    Factor() {
        core.mStarted = true;
        core.duration = 1.f;
    }
    TweenCore core;
};

TEST_F(Factor, AmountPerDeltaFollowsDurationAndKeepsItsSign) {
    core.duration = 0.5f;
    EXPECT_FLOAT_EQ(core.amountPerDelta(), 2.f);
    core.SetReverse();
    core.duration = 0.25f;
    EXPECT_FLOAT_EQ(core.amountPerDelta(), -4.f);
    EXPECT_EQ(core.direction(), TweenCore::Direction::Reverse);
    core.duration = 0.f;
    EXPECT_FLOAT_EQ(core.amountPerDelta(), -1000.f);
}

TEST_F(Factor, PingPongTurnsAtEachEnd) {
    core.style = TweenStyle::PingPong;
    core.mFactor = 1.f;
    EXPECT_EQ(core.Advance(0.2f, 0.f), TweenCore::Step::Sample);
    EXPECT_NEAR(core.mFactor, 0.8f, 1e-6f);
    EXPECT_EQ(core.direction(), TweenCore::Direction::Reverse);

    core.mFactor = -0.1f;
    core.Advance(0.2f, 0.f);
    EXPECT_NEAR(core.mFactor, 0.3f, 1e-6f);
    EXPECT_EQ(core.direction(), TweenCore::Direction::Forward);
}

TEST_F(Factor, LoopWrapsOnlyPastTheEnd) {
    core.style = TweenStyle::Loop;
    core.mFactor = 0.9f;
    core.Advance(0.3f, 0.f);
    EXPECT_NEAR(core.mFactor, 0.2f, 1e-6f);
    core.SetReverse();
    core.mFactor = 0.1f;
    core.Advance(0.3f, 0.f);
    EXPECT_NEAR(core.mFactor, -0.2f, 1e-6f);
    EXPECT_EQ(core.Shape(core.mFactor), 0.f);
}

TEST_F(Factor, OnceFinishesPastEitherEndOrAtOnceWithoutDuration) {
    core.mFactor = 0.9f;
    EXPECT_EQ(core.Advance(0.2f, 0.f), TweenCore::Step::Finish);
    EXPECT_EQ(core.mFactor, 1.f);
    core.SetReverse();
    core.mFactor = 0.1f;
    EXPECT_EQ(core.Advance(0.2f, 0.f), TweenCore::Step::Finish);
    EXPECT_EQ(core.mFactor, 0.f);

    TweenCore instant;
    instant.duration = 0.f;
    EXPECT_EQ(instant.Advance(0.01f, 0.f), TweenCore::Step::Finish);
    EXPECT_FLOAT_EQ(instant.amountPerDelta(), 1000.f);
    EXPECT_EQ(instant.mFactor, 1.f);
}

TEST_F(Factor, DelayHoldsTheFactorAndTheFirstMoveIsAWholeFrame) {
    core.mStarted = false;
    core.delay = 2.f;
    EXPECT_EQ(core.Advance(0.5f, 10.f), TweenCore::Step::Waiting);
    EXPECT_EQ(core.mStartTime, 12.f);
    EXPECT_EQ(core.Advance(0.5f, 11.9f), TweenCore::Step::Waiting);
    EXPECT_EQ(core.mFactor, 0.f);
    core.Advance(0.5f, 12.1f);
    EXPECT_NEAR(core.mFactor, 0.5f, 1e-6f);
}

TEST_F(Factor, ToggleFlipsAMovedTweenerAndStartsAStillOne) {
    struct Case {
        float factor;
        bool reverse;
        TweenCore::Direction after;
    };
    for (const Case c :
         {Case{0.f, true, TweenCore::Direction::Forward}, Case{0.4f, false, TweenCore::Direction::Reverse},
          Case{0.4f, true, TweenCore::Direction::Forward}}) {
        TweenCore t;
        t.mFactor = c.factor;
        t.SetDirection(!c.reverse);
        t.FlipForToggle();
        EXPECT_EQ(t.direction(), c.after) << c.factor << (c.reverse ? " reverse" : " forward");
    }
}

TEST_F(Factor, TweenFactorIsClampedAndRewindLandsOnTheDirectionsStart) {
    core.SetTweenFactor(1.5f);
    EXPECT_EQ(core.tweenFactor(), 1.f);
    core.SetReverse();
    EXPECT_EQ(core.RewindFactor(), 1.f);
    EXPECT_FALSE(core.mStarted);
    core.SetForward();
    EXPECT_EQ(core.RewindFactor(), 0.f);
}

TEST_F(Factor, BeginKeepsEasingDelayAndTimeBaseButResetsTheRest) {
    core.method = TweenMethod::EaseIn;
    core.delay = 0.5f;
    core.ignoreTimeScale = false;
    core.steeperCurves = true;
    core.style = TweenStyle::PingPong;
    core.SetReverse();
    core.mFactor = 0.7f;
    core.animationCurve = AnimationCurve({{0.f, 1.f, 0.f, 0.f}});
    core.PrepareForBegin(4.f);
    EXPECT_EQ(core.method, TweenMethod::EaseIn);
    EXPECT_EQ(core.delay, 0.5f);
    EXPECT_FALSE(core.ignoreTimeScale);
    EXPECT_TRUE(core.steeperCurves);
    EXPECT_EQ(core.style, TweenStyle::Once);
    EXPECT_FLOAT_EQ(core.amountPerDelta(), 0.25f);
    EXPECT_EQ(core.mFactor, 0.f);
    EXPECT_FALSE(core.mStarted);
    EXPECT_EQ(core.animationCurve, AnimationCurve::Default());
}

}  // namespace
