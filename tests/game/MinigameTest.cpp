/*
 * Exercises the rules by which a minigame of ordered taps is won or lost: the start delay, fail
 * buttons, the tap orders, the end button and the timer. Most tests add buttons to the builder's
 * game, activate the root, start the minigame and step past the delay so that taps count. Outcomes
 * are read from gameOver, success, the log and the buttons still in sight. The tap order is set
 * before the start.
 */
#include "game/GameFixture.h"
#include "game/MinigameBuilder.h"

using namespace platform;
using game_testing::GameFixture;
using game_testing::MinigameBuilder;

namespace {

class Minigames : public GameFixture {
  protected:
    // The base fixture is constructed first, so its engine is ready for the builder. The delay of
    // 0.5 s is shorter than the 0.6 s the tests step to open input.
    Minigames() : build(test.engine()) { build.game().delayToStartTimer = 0.5f; }

    OrderedButton& Button(const std::string& name, bool failOnPress = false) {
        SceneObject& object = test->scenes().CreateObject(name, build.root().transform());
        auto& button = object.AddComponent<OrderedButton>();
        button.failOnPress = failOnPress;
        build.game().buttons.push_back(Ref<OrderedButtonBase>(button));
        return button;
    }

    // Starts the minigame and lets its start delay run out, so taps count.
    void StartAndOpenInput() {
        build.Activate();
        build.game().StartMinigame();
        test.StepSeconds(0.6);
    }

    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& button : build.game().buttons)
            shown.push_back(button->sceneObject().activeSelf());
        return shown;
    }

    MinigameBuilder build;
};

TEST_F(Minigames, ATapBeforeTheStartDelayChangesNothing) {
    OrderedButton& a = Button("A");
    build.Activate();
    build.game().StartMinigame();
    build.game().ButtonHit(a);
    EXPECT_FALSE(a.hit);
    EXPECT_FALSE(build.game().gameOver);
    test.StepSeconds(0.6);
    EXPECT_TRUE(test.log().Contains("Showing buttons"));
    build.game().ButtonHit(a);
    EXPECT_TRUE(a.hit);
    EXPECT_TRUE(build.game().success);
}

TEST_F(Minigames, AFailButtonLosesWithAWrongButtonAndHidesEveryButton) {
    Button("A");
    OrderedButton& trap = Button("Trap", true);
    StartAndOpenInput();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    build.game().ButtonHit(trap);
    EXPECT_TRUE(build.game().gameOver);
    EXPECT_FALSE(build.game().success);
    EXPECT_TRUE(test.log().Contains("Failed game with: WRONG_BUTTON"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    // The outcome is final: a later fail tap reports nothing more.
    test.log().Clear();
    // The tap still logs its own line, but no second failure line follows, since the game is
    // already over.
    build.game().HitFailButton();
    EXPECT_EQ(test.log().Texts(), std::vector<std::string>{"Hit Fail Button"});
}

TEST_F(Minigames, InOrderTheEarlierButtonMustBeHitFirst) {
    for (const bool inOrder : {false, true}) {
        SCOPED_TRACE(inOrder ? "in order" : "out of order");
        // Each round needs a fresh game, as the first one is over by its end. This builder keeps
        // the game's default start delay, which the 0.1 s step below has to cover.
        MinigameBuilder local(test.engine());
        local.game().orderType = ButtonOrderType::AllAvailable_Order;
        // The return type is spelled out because plain deduction would return a copy of the
        // component instead of the one in the scene.
        auto add = [&](const std::string& name) -> OrderedButton& {
            SceneObject& object = test->scenes().CreateObject(name, local.root().transform());
            auto& button = object.AddComponent<OrderedButton>();
            local.game().buttons.push_back(Ref<OrderedButtonBase>(button));
            return button;
        };
        OrderedButton& first = add("First");
        OrderedButton& second = add("Second");
        second.previousButton = Ref<OrderedButton>(first);
        local.Activate();
        local.game().StartMinigame();
        test.StepSeconds(0.1);
        test.log().Clear();
        if (inOrder) local.game().ButtonHit(first);
        local.game().ButtonHit(second);
        // The wrong order has lost the game by now, so tapping the first button afterwards must
        // not turn it into a win.
        if (!inOrder) local.game().ButtonHit(first);
        EXPECT_EQ(local.game().success, inOrder);
        EXPECT_TRUE(local.game().gameOver);
        // A button that was tapped stays in sight in this mode.
        EXPECT_EQ(second.sceneObject().activeSelf(), inOrder);
    }
}

// Had the repeated tap on A counted, two taps would have been enough for two buttons and the game
// would have ended before B.
TEST_F(Minigames, WithoutOrderEachTapHidesItsButtonAndTheLastOneWins) {
    OrderedButton& a = Button("A");
    OrderedButton& b = Button("B");
    StartAndOpenInput();
    build.game().ButtonHit(a);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(build.game().gameOver);
    build.game().ButtonHit(a);  // a second tap on a hit button is ignored
    EXPECT_FALSE(build.game().gameOver);
    build.game().ButtonHit(b);
    EXPECT_TRUE(build.game().success);
    EXPECT_TRUE(test.log().Contains("Won game with: COMPLETED"));
}

TEST_F(Minigames, OneByOneShowsOnlyTheFirstButton) {
    build.game().orderType = ButtonOrderType::OneByOne;
    Button("A");
    Button("B");
    Button("C");
    StartAndOpenInput();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(Minigames, WithNoButtonsTheEndButtonWinsEvenBeforeInputOpens) {
    build.Activate();
    build.game().StartMinigame();
    // No time has been stepped since the start, so input is still closed here; without this check
    // the test could pass for the wrong reason.
    ASSERT_TRUE(build.game().dontAllowInteraction);
    build.game().EndButton_OnTap();
    EXPECT_TRUE(build.game().success);
    EXPECT_TRUE(build.game().gameOver);
}

TEST_F(Minigames, TheTimerRunningOutLosesWithATimeOut) {
    Button("A");
    StartAndOpenInput();
    build.game().TellMeTimeIsUp();
    EXPECT_TRUE(test.log().Contains("Failed game with: TIMEOUT"));
    EXPECT_FALSE(build.game().success);
}

TEST_F(Minigames, AnIssueTypeWithoutAnIconHasNoSprite) {
    build.Activate();
    build.game().currentIssueType = IssueType::PPE;
    EXPECT_EQ(build.game().GetIssueSprite(), nullptr);
    EXPECT_TRUE(test.log().Contains("PPE"));
}

}  // namespace
