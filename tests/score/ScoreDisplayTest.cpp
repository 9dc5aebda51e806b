/*
 * Checks the in-game score element, the end-scene row, the end scene controller and the temporary
 * game over panel on a simulated engine. The base fixture registers the types and builds objects
 * under an inactive root, so that a test can set every reference and tween value first and only
 * then activate the root and step time. The derived fixture wires one score element in full and
 * drives its update routine to the end. Results are read back from label texts, slider and tween
 * values, and the scale that a tween leaves on its object.
 */
#include "motion/MotionTypes.h"
#include "motion/TweenSlider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenAlpha.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UiTypes.h"
#include "score/EndSceneController.h"
#include "score/EndScoreDisplayElement.h"
#include "score/ScoreDisplayElement.h"
#include "score/ScoreTypes.h"
#include "score/TempGameOverPanel.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

class ScoreDisplays : public ::testing::Test {
  protected:
    ScoreDisplays() {
        RegisterUiTypes(test->types());
        RegisterToolkitTypes(test->types());
        RegisterMotionTypes(test->types());
        RegisterScoreTypes(test->types());
        root = &test->scenes().CreateObject("Root");
        // The root stays inactive while references are being wired. Each test, or the derived
        // fixture, activates it once the wiring is complete.
        root->SetActive(false);
    }

    template <class T>
    T& Add(const std::string& name) {
        return test->scenes().CreateObject(name, root->transform()).AddComponent<T>();
    }

    // Only the start scale and duration are set; the end scale stays at the tween's default, which
    // the tests expect to be 1. A scale of 0 therefore means not popped and 1 means fully popped.
    Ref<TweenScale> Grow(const std::string& name) {
        auto& tween = Add<TweenScale>(name);
        tween.from = Vector3(0.f, 0.f, 1.f);
        tween.duration = 0.3f;
        return Ref<TweenScale>(tween);
    }

    // The object gets an image as well, so that the alpha tween has something to fade. The value
    // runs from 0 to 1, so a tween that still reads 0 has not flashed.
    Ref<TweenAlpha> Flash(const std::string& name) {
        SceneObject& object = test->scenes().CreateObject(name, root->transform());
        object.AddComponent<UIImage>();
        auto& tween = object.AddComponent<TweenAlpha>();
        tween.from = 0.f;
        tween.to = 1.f;
        tween.duration = 0.3f;
        return Ref<TweenAlpha>(tween);
    }

    // Reading x is enough, because the tweens made by Grow start from 0 in both x and y.
    static float Scale(const Ref<TweenScale>& tween) { return tween->transform().localScale().x; }

    TestEngine test;
    SceneObject* root;
};

class ScoreElements : public ScoreDisplays {
  protected:
    ScoreElements() {
        auto& sliderObject = test->scenes().CreateObject("Bar", root->transform());
        element = &root->AddComponent<ScoreDisplayElement>();
        element->mainSlider = Ref<UISlider>(sliderObject.AddComponent<UISlider>());
        auto& bar = sliderObject.AddComponent<TweenSlider>();
        bar.duration = 0.4f;
        element->mainSliderTween = Ref<TweenSlider>(bar);
        // Star and burst tweens are filled in parallel, so the same index in both lists belongs to
        // the same star.
        for (int i = 0; i < 3; ++i) {
            element->starTweens.push_back(Grow("Star" + std::to_string(i)));
            element->starburstTweens.push_back(Grow("Burst" + std::to_string(i)));
        }
        element->iconScaleTween = Grow("Icon");
        element->scoreIconTween = Grow("ScoreIcon");
        element->scoreNumberLabel = Ref<TextLabel>(Add<TextLabel>("Score"));
        element->scoreNumberShadowLabel = Ref<TextLabel>(Add<TextLabel>("Shadow"));
        element->scoreNumberIcon = Ref<UIImage>(Add<UIImage>("ScoreImage"));
        element->upColorTween = Flash("Up");
        element->downColorTween = Flash("Down");
        element->starColorTween = Flash("StarFlash");
        root->SetActive(true);
        // One second outlasts the 0.3 and 0.4 second tweens, so anything that activation started
        // is over before Reset puts the element in its starting state.
        test.StepSeconds(1);
        element->Reset();
    }

    // Steps until the routine ends, or at most 40 times so that a stuck routine cannot hang the
    // test. A fatal assertion only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Run(float level, int score, int stars) {
        const RoutineHandle routine = element->StartRoutine(element->UpdateScoreRoutine(level, score, stars));
        for (int i = 0; i < 40 && routine.IsRunning(); ++i)
            test.Step();
        ASSERT_FALSE(routine.IsRunning());
    }

    // Gives one flag per star in list order. The 0.5 threshold separates stars at scale 0 from
    // stars at scale 1 without depending on exact values.
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const auto& star : element->starTweens)
            lit.push_back(Scale(star) > 0.5f);
        return lit;
    }

    ScoreDisplayElement* element;
};

TEST_F(ScoreElements, ANewStarLevelFlashesTheStarColourFillsTheBarAndLightsOnlyThatStar) {
    element->scoreNumberLabel->text = "old";
    ASSERT_NO_FATAL_FAILURE(Run(0.6f, 5, 2));
    EXPECT_EQ(element->scoreNumberLabel->text, "+5");
    EXPECT_EQ(element->scoreNumberShadowLabel->text, "+5");
    EXPECT_FLOAT_EQ(element->mainSlider->value(), 0.6f);
    EXPECT_EQ(element->starColorTween->value(), 1.f);
    EXPECT_EQ(element->upColorTween->value(), 0.f);
    // Star level 2 lights index 1 alone; the skipped first star stays dark.
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));

    // The same level again lights nothing new and flashes the gain colour.
    ASSERT_NO_FATAL_FAILURE(Run(0.8f, 3, 2));
    // The bar rises from 0.6 to 0.8 while the star level stays at 2, so this is a plain gain. The
    // star lit by the first run stays lit.
    EXPECT_EQ(element->upColorTween->value(), 1.f);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
}

TEST_F(ScoreElements, NoPointsLeavesTheLabelAndLightsNoStar) {
    element->scoreNumberLabel->text = "old";
    ASSERT_NO_FATAL_FAILURE(Run(0.3f, 0, 1));
    EXPECT_EQ(element->scoreNumberLabel->text, "old");
    // The main icon pops even without points, while the score icon stays shrunk.
    EXPECT_FLOAT_EQ(Scale(element->iconScaleTween), 1.f);
    EXPECT_FLOAT_EQ(Scale(element->scoreIconTween), 0.f);
    // A star level not yet reached flashes the star colour, but without points no star lights.
    EXPECT_EQ(element->starColorTween->value(), 1.f);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    // The target 0.1 lies below the 0.3 already reached and no new star level comes with it, so
    // the loss colour flashes.
    ASSERT_NO_FATAL_FAILURE(Run(0.1f, 0, 0));
    EXPECT_EQ(element->downColorTween->value(), 1.f);
}

TEST_F(ScoreElements, ABarAlreadyAtItsTargetDoesNotMoveOrFlash) {
    // The slider stands at 0 after Reset and the target is 0 too, so the four points alone trigger
    // no flash.
    ASSERT_NO_FATAL_FAILURE(Run(0.f, 4, 0));
    EXPECT_FLOAT_EQ(element->mainSlider->value(), 0.f);
    for (const auto* flash : {&element->upColorTween, &element->downColorTween, &element->starColorTween})
        EXPECT_EQ((*flash)->value(), 0.f);
}

TEST_F(ScoreDisplays, ARowPopsItsIconAndTheStarsUpToItsCount) {
    auto& row = root->AddComponent<EndScoreDisplayElement>();
    row.iconScaleTween = Grow("Icon");
    for (int i = 0; i < 3; ++i)
        row.starTweens.push_back(Grow("Star" + std::to_string(i)));
    root->SetActive(true);
    test.Step();
    row.Show(0);
    // Half a second outlasts the 0.3 second tweens, so the scales read below are final.
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(row.iconScaleTween), 1.f);
    EXPECT_FLOAT_EQ(Scale(row.starTweens[0]), 0.f);
    // The count is a number of stars, not an index: 2 pops indices 0 and 1 and leaves index 2 at
    // scale 0.
    row.Show(2);
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(row.starTweens[0]), 1.f);
    EXPECT_FLOAT_EQ(Scale(row.starTweens[1]), 1.f);
    EXPECT_FLOAT_EQ(Scale(row.starTweens[2]), 0.f);
}

TEST_F(ScoreDisplays, TheEndSceneHidesItsPartsAndRevealsTheGameOverButtonsASecondLater) {
    auto& scene = root->AddComponent<EndSceneController>();
    SceneObject& part = test->scenes().CreateObject("Bridge", root->transform());
    SceneObject& pipe = test->scenes().CreateObject("Pipe", root->transform());
    // The pipe object is in two part lists, so hiding it a second time must do no harm.
    scene.bridgeRoadParts = {Ref<SceneObject>(part), Ref<SceneObject>(pipe)};
    // Empty references stand among the parts here and in the lists below, and the controller has
    // to get past them.
    scene.pipeParts = {Ref<SceneObject>(), Ref<SceneObject>(pipe)};
    scene.roadParts = scene.foundationParts = scene.trussParts = {Ref<SceneObject>(), Ref<SceneObject>()};
    scene.totalScoreText = Ref<TextLabel>(Add<TextLabel>("Total"));
    scene.totalScoreText_complete = Ref<TextLabel>(Add<TextLabel>("TotalComplete"));
    scene.endSceneUITween = Flash("UI");
    scene.gameButtons_GameOverTween = Flash("GameOver");
    scene.gameButtons_FullBridgeTween = Flash("FullBridge");
    root->SetActive(true);
    test.Step();
    EXPECT_FALSE(part.activeSelf());
    EXPECT_FALSE(pipe.activeSelf());
    scene.StartRoutine(scene.ShowScoreElements(true, "12"));
    // No step lies between starting the routine and this check, so the texts must be set before
    // the routine's first wait.
    EXPECT_EQ(scene.totalScoreText->text, "12");
    EXPECT_EQ(scene.totalScoreText_complete->text, "12");
    // Checking at 0.9 and again at 1.1 seconds brackets the one second delay without relying on an
    // exact frame.
    test.StepSeconds(0.9);
    EXPECT_FALSE(scene.gameButtons_GameOverTween->enabled());
    test.StepSeconds(0.2);
    EXPECT_TRUE(scene.gameButtons_GameOverTween->enabled());
    // By now 1.6 seconds have passed, enough for a 0.3 second tween that began at about 1.0 to
    // reach its end value.
    test.StepSeconds(0.5);
    EXPECT_EQ(scene.gameButtons_GameOverTween->value(), 1.f);
    EXPECT_EQ(scene.gameButtons_FullBridgeTween->value(), 0.f);
}

TEST_F(ScoreDisplays, TheTemporaryGameOverPanelShowsThreeScoresAndTwoEmptyLabels) {
    auto& panel = root->AddComponent<TempGameOverPanel>();
    TextLabel* labels[5];
    const char* names[5] = {"op", "lab", "carp", "engi", "gen"};
    for (int i = 0; i < 5; ++i) {
        labels[i] = &Add<TextLabel>(names[i]);
        // The labels start with text, so an empty label at the end proves that Show cleared it.
        labels[i]->text = "x";
    }
    panel.opScore = Ref<TextLabel>(*labels[0]);
    panel.labScore = Ref<TextLabel>(*labels[1]);
    panel.carpScore = Ref<TextLabel>(*labels[2]);
    panel.engiScore = Ref<TextLabel>(*labels[3]);
    panel.genScore = Ref<TextLabel>(*labels[4]);
    root->SetActive(true);
    test.Step();
    // Five different numbers show where each argument goes: the first, third and fourth reach the
    // first three labels, while 1 and 2 appear nowhere.
    panel.Show(5, 1, 7, 9, 2);
    EXPECT_EQ(labels[0]->text, "Bridge Road Score: 5");
    EXPECT_EQ(labels[1]->text, "Pipe Score: 7");
    EXPECT_EQ(labels[2]->text, "Road Score: 9");
    EXPECT_EQ(labels[3]->text, "");
    EXPECT_EQ(labels[4]->text, "");
}

}  // namespace
