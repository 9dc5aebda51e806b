#include "motion/MotionTypes.h"
#include "motion/TweenSlider.h"
#include "motion/TweenSpriteFill.h"
#include "motion/TweenToPosition.h"
#include "motion/TweenToTransform.h"
#include "motion/TweenToTransformPosition.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UiTypes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

class TargetTweens : public ::testing::Test {
  protected:
    TargetTweens() : test(0.1) {
        RegisterUiTypes(test->types());
        RegisterToolkitTypes(test->types());
        RegisterMotionTypes(test->types());
        mover = &test->scenes().CreateObject("Mover");
    }

    // How many start markers exist, active or not.
    std::size_t Markers() {
        std::size_t count = 0;
        test->scenes().ForEachObject([&count](SceneObject& o) { count += o.name() == "from"; }, true);
        return count;
    }

    TestEngine test;
    SceneObject* mover;
};

TEST_F(TargetTweens, ToPositionStartsEachRunFromWhereTheObjectIs) {
    mover->transform().SetPosition({2.f, 0.f, 0.f});
    TweenToPosition* tween = TweenToPosition::Begin(*mover, 1.f, Vector3{10.f, 0.f, 0.f});
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 6.f);
    test.Step(12);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 10.f);

    mover->transform().SetPosition({-10.f, 0.f, 0.f});
    TweenToPosition::Begin(*mover, 1.f, Vector3{10.f, 0.f, 0.f})->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 0.f);

    // Deactivation drops the start too.
    mover->SetActive(false);
    mover->SetActive(true);
    mover->transform().SetPosition({20.f, 0.f, 0.f});
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(mover->transform().position().x, 15.f);

    tween->to = {3.f, 4.f, 5.f};
    tween->SetCurrent();
    EXPECT_EQ(mover->transform().position(), (Vector3{3.f, 4.f, 5.f}));
}

TEST_F(TargetTweens, SetToAsCurrentTakesThePositionTwoFramesLater) {
    SceneObject& parent = test->scenes().CreateObject("Parent");
    parent.transform().SetPosition({100.f, 0.f, 0.f});
    mover->transform().SetParent(&parent.transform(), false);
    auto& tween = mover->AddComponent<TweenToPosition>();
    tween.SetEnabled(false);
    tween.SetToAsCurrent(true);
    EXPECT_TRUE(tween.isLocal);
    mover->transform().SetLocalPosition({1.f, 0.f, 0.f});
    test.Step();
    EXPECT_EQ(tween.to, Vector3::zero());
    mover->transform().SetLocalPosition({2.f, 0.f, 0.f});
    test.Step();
    EXPECT_EQ(tween.to, (Vector3{2.f, 0.f, 0.f}));
    mover->transform().SetLocalPosition({3.f, 0.f, 0.f});
    test.Step();
    EXPECT_EQ(tween.to, (Vector3{2.f, 0.f, 0.f}));
}

TEST_F(TargetTweens, ToTransformEndsOnTheTargetAndUnderItWhenAsked) {
    SceneObject& target = test->scenes().CreateObject("Target");
    target.transform().SetPosition({5.f, 5.f, 0.f});
    target.transform().SetRotation(Quaternion::Euler(0.f, 0.f, 90.f));
    target.transform().SetLocalScale({2.f, 2.f, 2.f});
    TweenToTransform* tween = TweenToTransform::Begin(*mover, 0.5f, target.transform());
    tween->parentWhenFinished = true;
    test.Step();
    EXPECT_EQ(Markers(), 1u);
    test.Step(6);
    EXPECT_EQ(mover->transform().parent(), &target.transform());
    EXPECT_LT(Vector3::Distance(mover->transform().position(), {5.f, 5.f, 0.f}), 1e-4f);
    EXPECT_LT(Vector3::Distance(mover->transform().lossyScale(), {2.f, 2.f, 2.f}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(mover->transform().rotation(), target.transform().rotation()), 0.01f);
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(TargetTweens, ToTransformUnderATurnedScaledParentReachesTheTargetsWorldPlacement) {
    SceneObject& parent = test->scenes().CreateObject("Parent");
    parent.transform().SetLocalPosition({1.f, 2.f, 0.f});
    parent.transform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, 40.f));
    parent.transform().SetLocalScale({2.f, 2.f, 2.f});
    mover->transform().SetParent(&parent.transform(), false);
    SceneObject& target = test->scenes().CreateObject("Target");
    target.transform().SetPosition({-3.f, 6.f, 1.f});
    target.transform().SetRotation(Quaternion::Euler(0.f, 0.f, 120.f));
    TweenToTransform* tween = TweenToTransform::Begin(*mover, 0.5f, target.transform());
    tween->ignoreScale = true;
    test.Step(3);
    // Half-way, in world space, from where it stood to the target.
    const Vector3 halfWay = mover->transform().position();
    EXPECT_GT(halfWay.y, 2.f);
    EXPECT_LT(halfWay.y, 6.f);
    test.Step(4);
    EXPECT_LT(Vector3::Distance(mover->transform().position(), {-3.f, 6.f, 1.f}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(mover->transform().rotation(), target.transform().rotation()), 0.01f);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TargetTweens, ToTransformWithIgnoreScaleNeverScales) {
    SceneObject& target = test->scenes().CreateObject("Target");
    target.transform().SetLocalScale({3.f, 3.f, 3.f});
    TweenToTransform* tween = TweenToTransform::Begin(*mover, 0.5f, target.transform());
    tween->ignoreScale = true;
    for (int frame = 0; frame < 8; ++frame) {
        test.Step();
        EXPECT_EQ(mover->transform().localScale(), Vector3::one());
    }
}

TEST_F(TargetTweens, TransformTweenersLeaveNoStartMarkerWhenDeactivated) {
    SceneObject& target = test->scenes().CreateObject("Target");
    target.transform().SetPosition({0.f, 8.f, 0.f});
    target.transform().SetRotation(Quaternion::Euler(0.f, 0.f, 45.f));
    TweenToTransformPosition::Begin(*mover, 1.f, target.transform());
    test.Step(3);
    EXPECT_EQ(Markers(), 1u);
    EXPECT_EQ(mover->transform().rotation(), Quaternion::identity());
    EXPECT_GT(mover->transform().position().y, 0.f);
    mover->SetActive(false);
    test.Step();
    EXPECT_EQ(Markers(), 0u);

    // The next run starts from wherever the object is then.
    mover->SetActive(true);
    mover->transform().SetPosition({0.f, -8.f, 0.f});
    auto* again = TweenToTransformPosition::Begin(*mover, 1.f, target.transform());
    again->Sample(0.5f, false);
    EXPECT_NEAR(mover->transform().position().y, 0.f, 1e-5f);
}

TEST_F(TargetTweens, ATransformTweenerWithoutTargetDoesNothing) {
    auto& tween = mover->AddComponent<TweenToTransform>();
    mover->transform().SetPosition({1.f, 2.f, 3.f});
    tween.Sample(0.5f, true);
    EXPECT_EQ(mover->transform().position(), (Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(TargetTweens, SpriteFillBegunWithoutDurationLandsOnItsTarget) {
    auto& sprite = mover->AddComponent<ToolkitSprite>();
    TweenSpriteFill* fill = TweenSpriteFill::Begin(*mover, 0.f, 1.f, 0.25f);
    EXPECT_FLOAT_EQ(sprite.fillAmount(), 0.25f);
    EXPECT_FALSE(fill->enabled());
}

TEST_F(TargetTweens, SliderIsEnabledExactlyWhileAboveOneHundredth) {
    auto& slider = mover->AddComponent<UISlider>();
    slider.SetValue(0.5f);
    TweenSlider* tween = TweenSlider::Begin(*mover, 0.5f, 0.f);
    EXPECT_FLOAT_EQ(tween->from, 0.5f);
    test.Step(8);
    EXPECT_FLOAT_EQ(slider.value(), 0.f);
    EXPECT_FALSE(slider.enabled());

    struct Case {
        float value;
        bool enabled;
    };
    for (const Case c : {Case{0.01f, false}, Case{0.0101f, true}, Case{0.9f, true}}) {
        tween->from = tween->to = c.value;
        tween->Sample(1.f, false);
        EXPECT_EQ(slider.enabled(), c.enabled) << c.value;
    }
}

TEST_F(TargetTweens, SliderTweenerWithoutASliderComplainsAndStops) {
    auto& tween = mover->AddComponent<TweenSlider>();
    EXPECT_EQ(tween.value(), 0.f);
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(test.log().Texts(LogLevel::Error), (std::vector<std::string>{TweenSlider::kNoSlider}));
}

}  // namespace
