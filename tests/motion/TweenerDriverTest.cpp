#include "motion/MotionTypes.h"
#include "motion/TweenScale_BX.h"
#include "platform/animation/TweenClock.h"
#include "platform/animation/TweenerDriver.h"
#include "platform/scene/Callback.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenScale.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform;
using Orvanne::Brelvox::TweenScale_BX;
using testing_support::TestEngine;

namespace {

constexpr const char* kBadge = R"({"objects": [{"name": "Badge", "components": [
    {"type": "TweenScale", "to": [2, 2, 2], "style": "PingPong", "duration": 0.5},
    {"type": "TweenScale_BX", "to": [3, 3, 3], "style": "Loop", "duration": 0.5}]}]})";

TEST(TweenerDriver, OneDriverRunsEveryLiveTweenerAcrossSceneLoads) {
    TestEngine test(0.1);
    RegisterToolkitTypes(test->types());
    RegisterMotionTypes(test->types());
    test.assets().Add("Scenes/First.json", kBadge);
    test.assets().Add("Scenes/Second.json", kBadge);
    test->scenes().LoadScene("First");
    test.Step(3);
    EXPECT_EQ(test->Service<TweenerDriver::LiveTweeners>().live.size(), 2u);
    SceneObject* badge = test->scenes().Find("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_GT(badge->GetComponent<TweenScale>()->tweenFactor(), 0.f);

    test->scenes().LoadScene("Second");
    test.Step(3);
    std::size_t drivers = 0;
    test->scenes().ForEachObject(
        [&drivers](SceneObject& o) { drivers += o.GetComponent<TweenerDriver>() ? 1 : 0; });
    EXPECT_EQ(drivers, 1u);
    EXPECT_EQ(test->Service<TweenerDriver::LiveTweeners>().live.size(), 2u);
    SceneObject* second = test->scenes().Find("Badge");
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->GetComponent<TweenScale_BX>()->tweenFactor(), 0.f);

    // A disabled tweener leaves the driver and stands still.
    auto* scale = second->GetComponent<TweenScale>();
    scale->SetEnabled(false);
    const float kept = scale->tweenFactor();
    test.Step(3);
    EXPECT_EQ(scale->tweenFactor(), kept);
    EXPECT_EQ(test->Service<TweenerDriver::LiveTweeners>().live.size(), 1u);
}

// Notes the object of each toolkit tweener whose finished callbacks run.
class FinishOrder : public Component {
  public:
    std::vector<std::string> names;
    void Heard() { names.push_back(UITweener::current(engine())->name()); }
    static void Describe(TypeBuilder<FinishOrder>& type) { type.Method("Heard", &FinishOrder::Heard); }
};

TEST(TweenerDriver, TweenersOfAKindRunInTheOrderTheyCameLiveAndOneThatRejoinsGoesLast) {
    TestEngine test(0.1);
    RegisterToolkitTypes(test->types());
    test->types().Register<FinishOrder>("FinishOrder");
    auto& order = test->scenes().CreateObject("Order").AddComponent<FinishOrder>();
    std::vector<TweenScale*> tweens;
    for (const char* name : {"A", "B", "C", "D"}) {
        TweenScale* tween =
            TweenScale::Begin(test->scenes().CreateObject(name), 0.35f, Vector3{2.f, 2.f, 2.f});
        tween->onFinished = {Callback::To(order, "Heard")};
        tweens.push_back(tween);
    }
    test.Step();
    // B leaves the walk and comes back at once: it keeps its factor and runs after D.
    tweens[1]->SetEnabled(false);
    tweens[1]->SetEnabled(true);
    test.Step(4);
    EXPECT_EQ(order.names, (std::vector<std::string>{"A", "C", "D", "B"}));
    EXPECT_EQ(test->Service<TweenerDriver::LiveTweeners>().live.size(), 0u);
}

// The driver takes a short way for the common update; whatever the tweener's settings, and whatever is
// changed while it runs, each frame must sample exactly what the whole update gives.
struct DriverCase {
    const char* name;
    TweenMethod method;
    TweenStyle style;
    std::optional<AnimationCurve> curve;
    float duration;
    float delay;
    bool ignoreTimeScale;
    // From frame 4 on: a new duration, then the factor set back into the middle.
    std::optional<float> laterDuration;
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.name;
}

class DriverSamples : public ::testing::TestWithParam<DriverCase> {};

const AnimationCurve kBulge({{0.f, 0.f, 0.f, 0.f}, {0.5f, 0.8f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});

TEST_P(DriverSamples, AsTheWholeUpdateWould) {
    const DriverCase& c = GetParam();
    TestEngine test(0.1);
    RegisterToolkitTypes(test->types());
    test->time().SetTimeScale(0.5f);
    SceneObject& object = test->scenes().CreateObject("Grows");
    auto& tween = object.AddComponent<TweenScale>();
    tween.SetEnabled(false);
    tween.from = {0.f, 0.f, 0.f};
    tween.to = {1.f, 1.f, 1.f};
    tween.method = c.method;
    tween.style = c.style;
    tween.animationCurve = c.curve;
    tween.duration = c.duration;
    tween.delay = c.delay;
    tween.ignoreTimeScale = c.ignoreTimeScale;
    tween.SetEnabled(true);
    test.Step();
    for (int frame = 1; frame < 40 && tween.enabled(); ++frame) {
        if (c.laterDuration && frame == 4) {
            tween.duration = *c.laterDuration;
            tween.SetTweenFactor(0.5f);
        }
        TweenCore expected;
        expected.mFactor = tween.mFactor;
        expected.mAmountPerDelta = tween.mAmountPerDelta;
        expected.mDuration = tween.mDuration;
        expected.duration = tween.duration;
        expected.mStartTime = tween.mStartTime;
        expected.delay = tween.delay;
        expected.method = tween.method;
        expected.style = tween.style;
        expected.mStarted = tween.mStarted;
        expected.ignoreTimeScale = tween.ignoreTimeScale;
        expected.steeperCurves = tween.steeperCurves;
        expected.animationCurve = tween.animationCurve.value();
        // Every frame is as long as the last, so the clock before the frame is the one it runs on.
        const TweenClock clock = TweenClock::Of(test->time());
        test.Step();
        const TweenCore::Step step = c.ignoreTimeScale ? expected.Advance(clock.realDelta, clock.realTime)
                                                       : expected.Advance(clock.delta, clock.time);
        EXPECT_EQ(tween.mFactor.value(), expected.mFactor) << "frame " << frame;
        EXPECT_EQ(tween.mAmountPerDelta.value(), expected.mAmountPerDelta) << "frame " << frame;
        if (step == TweenCore::Step::Waiting) continue;
        EXPECT_EQ(object.transform().localScale().x, expected.Shape(expected.mFactor)) << "frame " << frame;
        EXPECT_EQ(tween.enabled(), step != TweenCore::Step::Finish) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySetting, DriverSamples,
    ::testing::Values(DriverCase{"LinearPingPong", TweenMethod::Linear, TweenStyle::PingPong,
                                 AnimationCurve::Default(), 0.35f, 0.f, true, std::nullopt},
                      DriverCase{"LinearLoopWithoutCurve", TweenMethod::Linear, TweenStyle::Loop,
                                 std::nullopt, 0.35f, 0.f, true, std::nullopt},
                      DriverCase{"LinearOnceOnScaledTime", TweenMethod::Linear, TweenStyle::Once,
                                 AnimationCurve::Default(), 1.3f, 0.f, false, std::nullopt},
                      DriverCase{"KeyedCurve", TweenMethod::Linear, TweenStyle::PingPong, kBulge, 0.35f, 0.f,
                                 true, std::nullopt},
                      DriverCase{"EaseIn", TweenMethod::EaseIn, TweenStyle::PingPong,
                                 AnimationCurve::Default(), 0.35f, 0.f, true, std::nullopt},
                      DriverCase{"BounceOut", TweenMethod::BounceOut, TweenStyle::Loop,
                                 AnimationCurve::Default(), 0.45f, 0.f, true, std::nullopt},
                      DriverCase{"Delayed", TweenMethod::Linear, TweenStyle::PingPong,
                                 AnimationCurve::Default(), 0.35f, 0.55f, true, std::nullopt},
                      DriverCase{"DurationChangedWhileRunning", TweenMethod::Linear, TweenStyle::PingPong,
                                 AnimationCurve::Default(), 0.35f, 0.f, true, 2.5f},
                      DriverCase{"DurationSetToNothingWhileRunning", TweenMethod::Linear, TweenStyle::Loop,
                                 AnimationCurve::Default(), 2.f, 0.f, true, 0.f}));

}  // namespace
