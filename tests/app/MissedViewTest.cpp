// After a miss the score panel names the kind of thing that should have been found and how it was
// missed: the real program on seed 1, whose first site (traffic control, phase 1) hides a plans issue.

#include "app/RunProgram.h"
#include "support/GameScripts.h"

#include <gtest/gtest.h>

#include <string>

using app_testing::RunGame;
using app_testing::TempFolder;
using testing_support::kToTheFirstSite;

namespace {

struct Miss {
    const char* name;
    const char* language;
    // What the player does on the site: nothing, or a tap on a part that matches the plan (the work crew
    // is out of the plan, so it never shows a plans issue).
    const char* play;
    const char* typeName;
    const char* how;
};

void PrintTo(const Miss& miss, std::ostream* out) {
    *out << miss.name;
}

class MissedView : public ::testing::TestWithParam<Miss> {};

TEST_P(MissedView, NamesTheIssueTypeAndHowItWasMissed) {
    const Miss miss = GetParam();
    TempFolder folder;
    const auto script = folder.Write("miss.script", kToTheFirstSite + miss.play +
                                                        "wait-until-log Failed game with 30\n"
                                                        "wait 0.6\n"
                                                        "expect-active UI/Score/Wrong\n"
                                                        "expect-text UI/Score/Wrong/TypeName " +
                                                        miss.typeName + "\nexpect-text UI/Score/Wrong/How " +
                                                        miss.how + "\n");
    const auto run = RunGame({"--null-renderer", "--dt", "0.05", "--no-splash", "--seed", "1", "--language",
                              miss.language, "--script", script.string()},
                             false);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Misses, MissedView,
    ::testing::Values(Miss{"TimedOut", "en", "", "Plans", "\"Time ran out.\""},
                      Miss{"WrongTap", "en", "tap TRAFFIC_CONTROL_Phase1/Canvas/Taps/WorkCrew\n", "Plans",
                           "\"The part you tapped was in order.\""},
                      Miss{"TimedOutInSpanish", "es", "", "Planos", "\"Se acabó el tiempo.\""},
                      Miss{"WrongTapInSpanish", "es", "tap TRAFFIC_CONTROL_Phase1/Canvas/Taps/WorkCrew\n",
                           "Planos", "\"La parte que tocaste estaba en regla.\""}),
    [](const ::testing::TestParamInfo<Miss>& info) { return std::string(info.param.name); });

}  // namespace
