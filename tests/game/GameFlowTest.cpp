/*
 * Plays the whole game without a window: each test builds a GameHarness on the fixture's engine,
 * moves time on frame by frame, presses the scene's buttons or calls the manager's handlers, and
 * then reads the manager, the panels and the log. A run goes StartRun, WaitForPlay, a right or
 * wrong tap, then TapNext, and this order matters because the tap helpers need a minigame that is
 * up. Nothing moves between two steps, so two calls with no Step between them fall in the same
 * frame. Options have to be set before the harness is made, as they are written into the scene
 * data there.
 */
#include "game/GameFixture.h"
#include "game/GameHarness.h"
#include "game/IntroText.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/system/SplashScreen.h"
#include "platform/toolkit/TweenFill.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "score/ScorePanelController.h"

using namespace platform;
using game_testing::GameFixture;
using game_testing::GameHarness;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, and GoogleTest
// wants one fixture class for each suite name.
class GameFlow : public GameFixture {};

TEST_F(GameFlow, AWinningRunPlaysTheListTwicePerPhaseThroughThreePhases) {
    GameHarness game(test);
    game.StartRun();
    std::vector<std::string> played;
    std::vector<float> limits;
    // Three kinds, played twice in each of three phases, make 3 x 2 x 3 = 18 minigames, the total
    // the end screen shows as well.
    for (int m = 0; m < 18; ++m) {
        ASSERT_TRUE(game.WaitForPlay()) << "minigame " << m;
        played.push_back(game.minigame()->name());
        limits.push_back(game.manager().currentGameTimeLimit);
        game.TapIssue();
        game.StepSeconds(0.6);
        game.TapNext();
        game.Step();
    }
    const std::vector<std::string> phase1{"TRAFFIC_CONTROL-1", "TRENCH-1", "CONCRETE_FORM-1"};
    std::vector<std::string> expected;
    for (int phase = 1; phase <= 3; ++phase)
        for (int loop = 0; loop < 2; ++loop)
            for (const char* kind : {"TRAFFIC_CONTROL-", "TRENCH-", "CONCRETE_FORM-"})
                expected.push_back(kind + std::to_string(phase));
    EXPECT_EQ(played, expected);
    // The difficulty steps at each phase change: 3 s, then 2.4 s, then 1.92 s.
    EXPECT_FLOAT_EQ(limits[5], 3.f);
    // Indices 0 to 5 are phase one, 6 to 11 phase two and 12 to 17 phase three, so 5 and 6 lie on
    // either side of the first change. Each step keeps four fifths: 3 x 0.8 = 2.4 and 2.4 x 0.8 =
    // 1.92.
    EXPECT_FLOAT_EQ(limits[6], 2.4f);
    EXPECT_FLOAT_EQ(limits[17], 1.92f);
    EXPECT_TRUE(test.log().Contains("full highway built"));
    game.StepSeconds(2);
    EXPECT_TRUE(game.Find("/UI/EndScore/Win").activeSelf());
    EXPECT_FALSE(game.Find("/UI/EndScore/Fail").activeSelf());
    EXPECT_EQ(game.Get<TextLabel>("/UI/EndScore/Win").text, "18/18");
    EXPECT_EQ(game.LiveMinigames(), 0);
    // Compared with an empty list rather than counted, so that a failure prints the error lines
    // themselves.
    EXPECT_EQ(test.log().Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace

namespace {

// Which type a count of misses gives the hint for is the Hints table's; this run's misses are those the
// engine's seed gives the harness.
TEST_F(GameFlow, ThreeMissesEndTheRunInTheFailEndingWithTheHintForTheMostMissedType) {
    GameHarness game(test);
    game.StartRun();
    std::vector<std::string> missed;
    for (int m = 0; m < 3; ++m) {
        ASSERT_TRUE(game.WaitForPlay()) << "minigame " << m;
        // Read before the miss, because afterwards the game moves on and minigame() no longer
        // gives this one.
        missed.push_back(EnumName(game.minigame()->currentIssueType));
        if (m == 1) {
            // Waiting the timer out costs a strike as a wrong tap does.
            game.StepSeconds(3.5);
            EXPECT_TRUE(test.log().Contains("Failed game with: TIMEOUT"));
        } else {
            game.TapWrongPart();
        }
        // A miss moves on by itself two seconds later.
        game.StepSeconds(2.5);
    }
    EXPECT_TRUE(game.score().gameIsOver);
    EXPECT_EQ(game.score().currentStrike, 3);
    EXPECT_TRUE(test.log().Contains("Game Ends"));
    game.StepSeconds(2);
    EXPECT_TRUE(game.Find("/UI/EndScore/Fail").activeSelf());
    // The total stays that of a full run, although the run ended after three minigames.
    EXPECT_EQ(game.Get<TextLabel>("/UI/EndScore/Fail").text, "0/18");
    EXPECT_EQ(game.LiveMinigames(), 0);

    auto& next = game.Get<UIButton>("/UI/EndScore/Next");
    // The scene data binds TapNextBtn alone to this button, so a count of two shows that a
    // listener was added while the game ran.
    EXPECT_EQ(next.onClick.listenerCount(), 2u);
    next.Press();
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.manager().showingHintPanel);
    // PPE twice against Safety once makes PPE the most missed type, hence the hint below. A change
    // in the number or order of random draws can change this list.
    EXPECT_EQ(missed, (std::vector<std::string>{"Safety", "PPE", "PPE"}));
    EXPECT_EQ(game.Get<TextLabel>("/UI/Hint/Text").text, "hint PPE");
    // The scene data makes this button not interactable, so the game itself must have enabled it
    // when the hint came up.
    EXPECT_TRUE(game.Get<UIButton>("/UI/Hint/OK").interactable);
    game.Get<UIButton>("/UI/Hint/OK").Press();
    game.Step();
    EXPECT_FALSE(game.manager().showingHintPanel);
}

TEST_F(GameFlow, TheStartButtonTakesOneTapAfterAShortDelayAndNoneDuringTheSplash) {
    // The splash is shown before the harness loads the scene, so the start screen comes up
    // underneath it.
    test->Service<SplashScreen>().Show(0.5f);
    GameHarness game(test);
    GameManager& manager = game.manager();
    EXPECT_FALSE(manager.startButton->interactable);
    game.StepSeconds(0.2);
    EXPECT_TRUE(manager.startButton->interactable);
    // About 0.3 s have passed, one frame in the harness's constructor and 0.2 s here. The button
    // is already interactable, but the 0.5 s splash still covers it and the tap must be dropped.
    manager.StartButton_OnClick();
    EXPECT_FALSE(manager.clickedStart);
    game.StepSeconds(0.5);
    manager.StartButton_OnClick();
    EXPECT_TRUE(manager.clickedStart);
    // A second tap must neither start a minigame nor turn a page of the intro, which the log count
    // and the page number below check.
    manager.StartButton_OnClick();
    game.Step();
    EXPECT_EQ(test.log().Count("StartNewGameScene"), 0u);
    EXPECT_EQ(game.intro().instructionNum, 0);
}

// The parameter says what is missing: true empties the scene list, false sets the loops to zero.
// WithParamInterface is used because TestWithParam would bring in a second ::testing::Test base
// beside the fixture's.
class UnplayableLists : public GameFixture, public ::testing::WithParamInterface<bool> {};

// The progression divides by the list's length and by loops: without either a run cannot start.
TEST_P(UnplayableLists, KeepTheStartScreenWithAnError) {
    GameHarness::Options options;
    if (GetParam()) {
        options.scenes.clear();
    } else {
        options.loops = 0;
    }
    GameHarness game(test, options);
    // Lets the start button's short delay pass, so that the tap is refused because of the list and
    // not because it came too early.
    game.StepSeconds(0.2);
    game.manager().StartButton_OnClick();
    game.Step();
    EXPECT_FALSE(game.manager().clickedStart);
    EXPECT_TRUE(game.manager().startPanel->isActive);
    EXPECT_TRUE(test.log().ContainsFragment("the game stays on the start screen"));
    EXPECT_EQ(test.log().Count("StartNewGameScene"), 0u);
}

INSTANTIATE_TEST_SUITE_P(EmptyListOrNoLoops, UnplayableLists, ::testing::Bool());

TEST_F(GameFlow, TheNextMinigameLoadsBehindTheGateAndIsMadeOnlyWhenThePlayerMovesOn) {
    GameHarness game(test);
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    game.TapIssue();
    // Three seconds are longer than the two after which a miss moves on by itself, so they show
    // that a found issue waits for the player's tap.
    game.StepSeconds(3);
    // The load has finished, but the score panel still waits for the player.
    EXPECT_FALSE(game.manager().waitingOnLoad);
    // The played minigame is gone and the loaded one has not been made yet.
    EXPECT_EQ(game.LiveMinigames(), 0);
    EXPECT_TRUE(game.manager().inEndMiniGameRoutine);
    game.TapNext();
    game.Step(2);
    EXPECT_EQ(game.LiveMinigames(), 1);
    EXPECT_EQ(game.minigame()->name(), "TRENCH-1");
}

TEST_F(GameFlow, ANextTapMadeWhileTheScorePanelShowsIsRemembered) {
    GameHarness game(test);
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    game.TapIssue();
    // Follows the right tap in the same frame, before the game has had a frame in which to wait
    // for it. No other next tap is made, so reaching TRENCH-1 depends on this one being
    // remembered.
    game.TapNext();
    game.StepSeconds(1);
    ASSERT_TRUE(game.WaitForPlay(2));
    EXPECT_EQ(game.minigame()->name(), "TRENCH-1");
}

TEST_F(GameFlow, TheTimeLimitShrinksWithTheDifficultyButNeverBelowTheMinimum) {
    GameHarness::Options options;
    // One scene played once makes each minigame a phase of its own, so three plays go through
    // three difficulty levels.
    options.scenes = {"TRENCH"};
    options.loops = 1;
    options.baseTimeLimit = 3.f;
    options.minTimeLimit = 2.5f;
    GameHarness game(test, options);
    game.manager().currentDifficultyLevel = 0.9f;
    game.StartRun();
    std::vector<float> limits;
    for (int m = 0; m < 3; ++m) {
        ASSERT_TRUE(game.WaitForPlay());
        limits.push_back(game.manager().currentGameTimeLimit);
        game.TapIssue();
        game.StepSeconds(0.6);
        game.TapNext();
        game.StepSeconds(2.5);
    }
    // The first run starts at the scene data's level; each phase steps it by a fifth.
    EXPECT_NEAR(limits[0], 2.7f, 1e-5f);
    // The second level is 0.9 x 0.8 = 0.72, which would give 3 x 0.72 = 2.16 s, and the third
    // 0.576, which would give 1.728 s. Both lie under the minimum of 2.5 s and are raised to it.
    EXPECT_FLOAT_EQ(limits[1], 2.5f);
    EXPECT_FLOAT_EQ(limits[2], 2.5f);
    // Two phase changes give two steps; the end of the last phase adds none.
    EXPECT_NEAR(game.manager().currentDifficultyLevel, 0.576f, 1e-5f);
    game.manager().ResetButton_OnClick();
    game.StepSeconds(1);
    // A reset goes back to 1, not to the 0.9 this test began its run with.
    EXPECT_FLOAT_EQ(game.manager().currentDifficultyLevel, 1.f);
}

TEST_F(GameFlow, TheDifficultyLevelStepsDownToItsMinimum) {
    GameHarness game(test);
    GameManager& manager = game.manager();
    std::vector<float> levels{manager.currentDifficultyLevel};
    for (int i = 0; i < 5; ++i) {
        manager.IncreaseDifficulty();
        levels.push_back(manager.currentDifficultyLevel);
    }
    // The fourth step would give 0.512 x 0.8 = 0.4096, so the level is held at 0.5, and the fifth
    // leaves it there.
    const std::vector<float> expected{1.f, 0.8f, 0.64f, 0.512f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(levels[i], expected[i], 1e-6f) << i;
}

TEST_F(GameFlow, TheFirstEntryOfAnIssueTypeGivesItsHint) {
    GameHarness game(test);
    // The scene data lists PPE twice, the later entry with "second PPE", which must not replace
    // the first.
    EXPECT_EQ(game.manager().endGameStrings.at(IssueType::PPE), "hint PPE");
}

// The parameter is the count of misses by type and the hint text it must lead to.
class Hints : public GameFixture,
              public ::testing::WithParamInterface<std::pair<std::map<IssueType, int>, const char*>> {};

TEST_P(Hints, NameTheTypeMissedMostOftenWithTiesToTheLowerType) {
    GameHarness game(test);
    // The counts are set directly rather than played for, so that ties and an empty count can be
    // tried without depending on random draws.
    game.manager().issueTypeCounter = GetParam().first;
    game.manager().HintPanelOK();
    game.Step();
    EXPECT_EQ(game.Get<TextLabel>("/UI/Hint/Text").text, GetParam().second);
    EXPECT_TRUE(game.manager().hintPanel->isActive);
    game.manager().EndHintPanel();
    game.Step();
    EXPECT_FALSE(game.manager().hintPanel->isActive);
}

// The first case is a tie at two, which PPE wins as the lower type; the map sorts its keys, so the
// order written here has no effect. Without misses the hint is the one for Plans, and the last
// case shows that a single TCD miss beats a Plans entry of zero.
INSTANTIATE_TEST_SUITE_P(
    Counts, Hints,
    ::testing::Values(
        std::pair{std::map<IssueType, int>{{IssueType::Safety, 2}, {IssueType::PPE, 2}}, "hint PPE"},
        std::pair{std::map<IssueType, int>{{IssueType::PPE, 1}, {IssueType::Safety, 2}}, "hint Safety"},
        std::pair{std::map<IssueType, int>{}, "hint Plans"},
        std::pair{std::map<IssueType, int>{{IssueType::TCD, 1}, {IssueType::Plans, 0}}, "hint TCD"}));

TEST_F(GameFlow, PauseStopsTheTimerAndThePlanClockUntilHalfASecondAfterTheUnpause) {
    GameHarness game(test);
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    game.StepSeconds(1);
    GameManager& manager = game.manager();
    const float before = manager.gameTimerSlider->value();
    ASSERT_LT(before, 1.f);
    manager.PauseButton_OnTap();
    EXPECT_EQ(test->time().timeScale(), 0.f);
    EXPECT_TRUE(manager.pausedPanel->isActive);
    // Longer than the whole 3 s limit, so a timer that still ran would have ended the minigame.
    game.StepSeconds(5);
    EXPECT_FLOAT_EQ(manager.gameTimerSlider->value(), before);
    EXPECT_FALSE(game.minigame()->gameOver);

    manager.PauseButton_OnTap();
    EXPECT_FALSE(manager.isPaused);
    EXPECT_FALSE(manager.pausedPanel->isActive);
    game.StepSeconds(0.2);
    // A tap while the unpause runs does nothing; game time comes back after half a second.
    manager.PauseButton_OnTap();
    EXPECT_FALSE(manager.isPaused);
    EXPECT_EQ(test->time().timeScale(), 0.f);
    // With the 0.2 s above this makes 0.6 s since the unpause, just past the half second.
    game.StepSeconds(0.4);
    EXPECT_EQ(test->time().timeScale(), 1.f);
    game.StepSeconds(0.5);
    EXPECT_LT(manager.gameTimerSlider->value(), before);
}

TEST_F(GameFlow, PauseDuringThePlanStopsThePlanClockAndKeepsThePlanShowing) {
    GameHarness::Options options;
    options.showPlanDuration = 2.f;
    GameHarness game(test, options);
    game.StartRun();
    GameManager& manager = game.manager();
    // Until the plan clock is part way round.
    auto partWay = [&game] {
        // Null until the minigame has been made, so the lambda can be asked from the first frame
        // on. The window from 0.2 to 0.8 keeps clear of both ends, where a clock that stands still
        // could not be told from one that has not begun or has finished.
        const OrderedTapsMinigame* minigame = game.minigame();
        const UIImage* clock = minigame ? minigame->timerFillImage.get() : nullptr;
        return clock && minigame->timerTween && minigame->timerTween->enabled() && clock->fillAmount > 0.2f &&
               clock->fillAmount < 0.8f;
    };
    // The bound on frames makes a plan that never shows fail at the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 2000 && !partWay(); ++i)
        game.Step();
    ASSERT_TRUE(partWay());
    const UIImage* clock = game.minigame()->timerFillImage.get();
    manager.PauseButton_OnTap();
    ASSERT_TRUE(manager.isPaused);
    const float filled = clock->fillAmount;
    game.StepSeconds(5);
    EXPECT_FLOAT_EQ(clock->fillAmount, filled);
    // The game timer comes only once the plan has gone.
    const platform::SceneObject& timer = manager.gameTimerSlider->sceneObject();
    EXPECT_FALSE(timer.activeSelf()) << "the plan went away during the pause";

    manager.PauseButton_OnTap();
    // Covers the half second of the unpause and what is left of the 2 s plan, with time over for
    // the timer to appear.
    game.StepSeconds(3);
    EXPECT_FLOAT_EQ(clock->fillAmount, 1.f);
    EXPECT_TRUE(timer.activeSelf());
}

TEST_F(GameFlow, PausingIsBarredDuringThePhaseBannerAndAPausedGameIsUnpausedForIt) {
    GameHarness::Options options;
    options.scenes = {"TRENCH"};
    options.loops = 1;
    GameHarness game(test, options);
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    game.TapIssue();
    game.StepSeconds(0.6);
    GameManager& manager = game.manager();
    manager.PauseButton_OnTap();
    game.StepSeconds(0.6);
    ASSERT_TRUE(manager.isPaused);
    // With one scene and one loop the first minigame ends the phase, so this tap, made while
    // paused, leads straight to the banner.
    game.TapNext();
    game.Step();
    EXPECT_TRUE(manager.cannotPause);
    EXPECT_FALSE(manager.isPaused);
    // Waits out the half-second unpause, so that the tap below is refused because of cannotPause
    // and not because an unpause is still running.
    game.StepSeconds(0.6);
    manager.PauseButton_OnTap();
    EXPECT_FALSE(manager.isPaused);
    game.StepSeconds(2);
    EXPECT_FALSE(manager.cannotPause);
}

// A restart leaves nothing of the run behind: no minigame, no routine, no pending "move on".
class Restarts : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(Restarts, FromThePauseMenuLeaveNothingBehind) {
    // Made a std::string so that the comparison below is by content; two const char pointers would
    // be compared by address.
    const std::string when = GetParam();
    GameHarness game(test);
    game.StepSeconds(1);
    // Counted after a second on the start screen, as the number of routines to which the restart
    // must return.
    const std::size_t idleRoutines = test->routines().runningCount();
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    if (when == "score panel") {
        game.TapWrongPart();
        game.StepSeconds(0.3);
        ASSERT_TRUE(game.manager().scoreUpdate.IsRunning());
    }
    GameManager& manager = game.manager();
    manager.PauseButton_OnTap();
    game.StepSeconds(0.6);
    manager.ResetButton_PauseMenu_OnTap();
    // The second tap comes in the same frame and must be ignored; the count of strike reset lines
    // below would give away a reset that ran twice.
    manager.ResetButton_PauseMenu_OnTap();
    EXPECT_FALSE(manager.isPaused);
    EXPECT_TRUE(manager.clickedReset);
    game.StepSeconds(1.5);
    EXPECT_EQ(test->time().timeScale(), 1.f);
    EXPECT_FALSE(manager.clickedReset);
    EXPECT_FALSE(manager.clickedStart);
    EXPECT_TRUE(manager.startPanel->isActive);
    EXPECT_EQ(game.LiveMinigames(), 0);
    EXPECT_EQ(game.score().currentStrike, 0);
    EXPECT_EQ(test.log().Count("strike reset"), 3u);
    // A miss moves on by itself after two seconds, so a routine that survived the restart would
    // have acted within these three.
    game.StepSeconds(3);
    EXPECT_FALSE(manager.ClickedNextBtn);
    EXPECT_EQ(test->routines().runningCount(), idleRoutines);
    EXPECT_EQ(game.LiveMinigames(), 0);

    // The next run starts afresh.
    game.StartRun();
    ASSERT_TRUE(game.WaitForPlay());
    EXPECT_EQ(game.minigame()->name(), "TRAFFIC_CONTROL-1");
    EXPECT_EQ(game.LiveMinigames(), 1);
}

INSTANTIATE_TEST_SUITE_P(MidMinigameAndMidScorePanel, Restarts, ::testing::Values("minigame", "score panel"));

TEST_F(GameFlow, TheEndScreensNextButtonCarriesOnlyTheListenersOfTheCurrentEnding) {
    GameHarness::Options options;
    options.scenes = {"TRENCH"};
    options.loops = 1;
    options.phases = 1;
    GameHarness game(test, options);
    auto& next = game.Get<UIButton>("/UI/EndScore/Next");
    // The second run shows whether the first ending left its listener on the button; the count
    // would then be above two.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        game.StartRun();
        // A failed ASSERT inside the helper returns from the helper alone; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(game.PlayMinigame(true));
        game.StepSeconds(2);
        EXPECT_EQ(next.onClick.listenerCount(), 2u);
        EXPECT_EQ(next.onClick.bindings.size(), 1u);
        EXPECT_EQ(game.Get<TextLabel>("/UI/EndScore/Win").text, "1/1");
        EXPECT_TRUE(game.manager().endInfoPanelShowing);
        next.Press();
        game.Step();
        EXPECT_TRUE(game.manager().endInfoPanel->isActive);
        game.manager().ResetButton_OnClick();
        game.StepSeconds(1.5);
        EXPECT_FALSE(game.manager().endInfoPanelShowing);
    }
}

}  // namespace
