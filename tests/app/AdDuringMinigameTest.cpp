// An ad opened from the road-side sponsor sign never costs the player time on the clock: the real program,
// driven by scripts through the first minigame of seed 1 (traffic control, phase 1).

#include "app/RunProgram.h"
#include "support/GameScripts.h"

#include <gtest/gtest.h>

#include <string>

using app_testing::RunGame;
using app_testing::TempFolder;
using testing_support::kToTheFirstSite;

namespace {

constexpr const char* kSign = "TRAFFIC_CONTROL_Phase1/SponsorSign/Board";

struct Case {
    const char* name;
    // After kToTheFirstSite. Game time stands still while the game is paused, so waits over a paused
    // game count frames: 800 frames are 40 s, well past any time limit.
    std::string script;
    int timeouts;  // "Failed game with: TIMEOUT" lines by the end
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class AdDuringMinigame : public ::testing::TestWithParam<Case> {};

TEST_P(AdDuringMinigame, PausesTheRunUntilTheAdIsClosed) {
    const Case test = GetParam();
    TempFolder folder;
    const auto script = folder.Write("ad.script", kToTheFirstSite + test.script);
    const auto run = RunGame(
        {"--null-renderer", "--dt", "0.05", "--no-splash", "--seed", "1", "--script", script.string()},
        false);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::size_t timeouts = 0;
    for (std::size_t at = run.output.find("Failed game with: TIMEOUT"); at != std::string::npos;
         at = run.output.find("Failed game with: TIMEOUT", at + 1))
        ++timeouts;
    EXPECT_EQ(timeouts, static_cast<std::size_t>(test.timeouts)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, AdDuringMinigame,
                         ::testing::Values(
                             // The minigame outlives its time limit behind the ad, and its scene stays hidden
                             // meanwhile; once the ad is closed the clock runs again and the site times out.
                             Case{"TheSignOpensTheAdOverTheSite",
                                  std::string("tap ") + kSign + "\n" +
                                      "frames 800\n"
                                      "expect-active " +
                                      kSign +
                                      "\n"
                                      "expect-active UI/PauseBlind\n"
                                      "expect-active BrelvoxShell/Windows/AdPopup/Close\n"
                                      "tap BrelvoxShell/Windows/AdPopup/Close\n"
                                      "frames 20\n"
                                      "expect-inactive UI/PauseBlind\n"
                                      "wait-until-log Failed game with: TIMEOUT 30\n",
                                  1},
                             // Opened over the score panel of a missed site, the ad stays open while the next
                             // minigame comes in behind it: that one is paused as soon as its plan shows.
                             Case{"TheNextMinigameWaitsBehindAnAdLeftOpen",
                                  std::string("wait-until-log Failed game with: TIMEOUT 30\n"
                                              "wait 0.6\n"
                                              "tap ") +
                                      kSign +
                                      "\n"
                                      "frames 800\n"
                                      "expect-active UI/PauseBlind\n",
                                  1}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
