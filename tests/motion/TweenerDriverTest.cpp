#include "motion/MotionTypes.h"
#include "motion/TweenScale_BX.h"
#include "platform/animation/TweenerDriver.h"
#include "platform/scene/Callback.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenScale.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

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

}  // namespace
