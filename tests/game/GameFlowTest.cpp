#include "game/GameFixture.h"
#include "game/GameHarness.h"
#include "game/IntroText.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "score/ScorePanelController.h"

using namespace platform;
using game_testing::GameFixture;
using game_testing::GameHarness;

namespace {

class GameFlow : public GameFixture {};

TEST_F(GameFlow, AWinningRunPlaysTheListTwicePerPhaseThroughThreePhases) {
    GameHarness game(test);
    game.StartRun();
    std::vector<std::string> played;
    std::vector<float> limits;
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
    EXPECT_FLOAT_EQ(limits[6], 2.4f);
    EXPECT_FLOAT_EQ(limits[17], 1.92f);
    EXPECT_TRUE(test.log().Contains("full highway built"));
    game.StepSeconds(2);
    EXPECT_TRUE(game.Find("/UI/EndScore/Win").activeSelf());
    EXPECT_FALSE(game.Find("/UI/EndScore/Fail").activeSelf());
    EXPECT_EQ(game.Get<TextLabel>("/UI/EndScore/Win").text, "18/18");
    EXPECT_EQ(game.LiveMinigames(), 0);
    EXPECT_EQ(test.log().Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
