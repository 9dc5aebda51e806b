/*
 * Runs the score panel's outcome routine against a fake game flow and checks strikes, feedback,
 * timing and reset. The fixture answers the panel's upward calls with the fake, then builds the
 * panel with three strike marks while its object is inactive, and activates it last. Tests either
 * run a whole outcome and look at the panel afterwards, or start the routine themselves and step
 * time to see what happens on the way. The fake's load flag and click count are the only link
 * between the flow and the panel.
 */
#include "motion/GamePanel.h"
#include "motion/MotionTypes.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenRotation.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/TweenTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiTypes.h"
#include "score/GameFlowFlags.h"
#include "score/ScorePanelController.h"
#include "score/ScoreTypes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

// The game flow controller as the score panel sees it.
class FakeFlow final : public Component, public GameFlowFlags {
  public:
    // Set by a test to make the panel believe that a load is still going on.
    bool waitingOnLoad = false;
    // Counts how often the panel moved on by itself, so a test can tell one click from none or
    // several.
    int clicks = 0;
    bool IsWaitingOnLoad() const override { return waitingOnLoad; }
    void SetClickedNextBtn() override { ++clicks; }
};

class ScorePanels : public ::testing::Test {
  protected:
    ScorePanels() {
        RegisterUiTypes(test->types());
        RegisterToolkitTypes(test->types());
        RegisterMotionTypes(test->types());
        RegisterScoreTypes(test->types());
        SceneObject& controller = test->scenes().CreateObject("Game");
        flow = &controller.AddComponent<FakeFlow>();
        // The panel is handed no reference to the flow; it reaches the fake through this
        // registration.
        test->Service<UpwardCalls>().Answer<GameFlowFlags>(*flow, *flow);

        SceneObject& object = test->scenes().CreateObject("Score");
        object.SetActive(false);
        // Both tweens start disabled, so activating the object below does not play them.
        object.AddComponent<TweenPosition>().SetEnabled(false);
        object.AddComponent<TweenRotation>().SetEnabled(false);
        object.AddComponent<GamePanel>();
        panel = &object.AddComponent<ScorePanelController>();
        right = &test->scenes().CreateObject("Right", object.transform());
        wrong = &test->scenes().CreateObject("Wrong", object.transform());
        panel->resultPanelRight = Ref<SceneObject>(*right);
        panel->resultPanelWrong = Ref<SceneObject>(*wrong);
        panel->IssueFeedback = Ref<TextLabel>(
            test->scenes().CreateObject("Feedback", object.transform()).AddComponent<TextLabel>());
        SceneObject& from = test->scenes().CreateObject("From", object.transform());
        for (int i = 0; i < 3; ++i) {
            SceneObject& slot = test->scenes().CreateObject("Slot" + std::to_string(i), object.transform());
            // The slots lie at x 100, 200 and 300, so a mark's final x tells which slot it
            // reached.
            slot.transform().SetPosition({100.f * static_cast<float>(i + 1), 50.f, 0.f});
            SceneObject& mark = test->scenes().CreateObject("Strike" + std::to_string(i), object.transform());
            auto& grow = mark.AddComponent<TweenScale>();
            grow.from = Vector3(0.f, 0.f, 1.f);
            grow.duration = 0.2f;
            auto& move = mark.AddComponent<TweenTransform>();
            move.from = Ref<Transform>(from.transform());
            move.to = Ref<Transform>(slot.transform());
            move.duration = 0.2f;
            // Marks start hidden, so a mark that is active later was shown by a strike.
            mark.SetActive(false);
            // Both lists are filled in step: entry i of each belongs to the same mark, and the
            // panel uses them as a pair.
            panel->strikeScaleTweens.push_back(Ref<TweenScale>(grow));
            panel->strikeTransformTweens.push_back(Ref<TweenTransform>(move));
        }
        object.SetActive(true);
        test.Step();
    }

    // Runs one outcome on the panel and returns how many seconds its routine took.
    double Outcome(bool success, double limit = 10.0) {
        // Time is taken from the engine's clock, which moves only with the steps below, so the
        // result does not depend on how fast the test runs.
        const double start = test->time().preciseTime();
        const RoutineHandle routine =
            panel->StartRoutine(panel->ScoreUpdateRoutine(success, nullptr, "feedback"));
        // The limit ends the loop for a stuck routine but raises no failure itself. The returned
        // time is then at least the limit, so a test that cares has to check it.
        while (routine.IsRunning() && test->time().preciseTime() - start < limit)
            test.Step();
        return test->time().preciseTime() - start;
    }

    TestEngine test;
    FakeFlow* flow;
    ScorePanelController* panel;
    SceneObject* right;
    SceneObject* wrong;
};

TEST_F(ScorePanels, TheThirdMissEndsTheGameAndAFoundIssueInBetweenDoesNot) {
    Outcome(false);
    Outcome(false);
    EXPECT_FALSE(panel->gameIsOver);
    Outcome(true);
    EXPECT_FALSE(panel->gameIsOver);
    // The found issue neither adds a strike nor takes one away, so the count stays at 2 and the
    // next miss is the third.
    EXPECT_EQ(panel->currentStrike, 2);
    Outcome(false);
    EXPECT_TRUE(panel->gameIsOver);
    // Each strike mark has moved to its slot.
    EXPECT_FLOAT_EQ(panel->strikeTransformTweens[2]->transform().position().x, 300.f);
    EXPECT_TRUE(panel->strikeTransformTweens[2]->sceneObject().activeSelf());
}

TEST_F(ScorePanels, AFoundIssueShowsItsFeedbackForHalfASecondWhateverIsLoading) {
    flow->waitingOnLoad = true;
    // The load flag is set and still the routine ends after half a second; only a miss waits for
    // it. The tolerance leaves room for whole steps.
    EXPECT_NEAR(Outcome(true), 0.5, 0.11);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(wrong->activeSelf());
    EXPECT_EQ(panel->IssueFeedback->text, "feedback");
    EXPECT_FALSE(panel->strikeTransformTweens[0]->sceneObject().activeSelf());
    EXPECT_EQ(panel->currentStrike, 0);
}

TEST_F(ScorePanels, AMissWaitsForTheLoadAndMovesOnByItselfTwoSecondsLater) {
    flow->waitingOnLoad = true;
    const RoutineHandle routine = panel->StartRoutine(panel->ScoreUpdateRoutine(false, nullptr, ""));
    // The checks at 1.9 and 2.1 seconds bracket the two second delay: no click before it, exactly
    // one after it.
    test.StepSeconds(1.9);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(flow->clicks, 0);
    test.StepSeconds(0.2);
    EXPECT_EQ(flow->clicks, 1);
    // The click alone does not finish the outcome. Once the load flag clears, two steps are enough
    // for the routine to notice and end.
    flow->waitingOnLoad = false;
    test.Step(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(wrong->activeSelf());
}

TEST_F(ScorePanels, ResettingShrinksEveryMarkAndClearsTheCountAndFlags) {
    Outcome(false);
    panel->fullHighwayCreated = true;
    panel->ResetScores();
    EXPECT_EQ(panel->currentStrike, 0);
    EXPECT_FALSE(panel->gameIsOver);
    EXPECT_FALSE(panel->fullHighwayCreated);
    // All three marks are reset, although only one strike was made.
    EXPECT_EQ(test.log().Count("strike reset"), 3u);
    test.StepSeconds(1);
    // The first mark is the one the miss had grown, and one second outlasts its 0.2 second tween
    // back to 0.
    EXPECT_FLOAT_EQ(panel->strikeScaleTweens[0]->transform().localScale().x, 0.f);
    EXPECT_FALSE(panel->tweenPanel()->isActive);
}

TEST_F(ScorePanels, AStrikeWithoutAMarkIsReportedAndSkipped) {
    // Both lists are cut to one entry, so the second strike finds no mark.
    panel->strikeScaleTweens.resize(1);
    panel->strikeTransformTweens.resize(1);
    Outcome(false);
    // A routine stuck on the missing mark would run to the 10 second limit, so a result below 3
    // shows that it was skipped.
    EXPECT_LT(Outcome(false), 3.0);
    EXPECT_EQ(panel->currentStrike, 2);
    // The message counts strikes from 1, so strike 2 is list index 1.
    EXPECT_TRUE(test.log().Contains(LogLevel::Error, "The score panel has no strike mark for strike 2"));
}

}  // namespace
