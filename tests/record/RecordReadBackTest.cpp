// The trainer's report reads the record as the game writes it: the figures of a played run, from its
// statements, are the run's own.

#include "ClassResults.h"
#include "record/RecordFixture.h"

using namespace platform;
using record_testing::RecordFixture;

namespace {

class RecordReadBack : public RecordFixture {};

TEST_F(RecordReadBack, TheReportCountsARunAsTheGamePlayedIt) {
    game().StartRun();
    PlayOne(true);
    PlayOne(false);
    ASSERT_TRUE(game().WaitForPlay());
    game().StepSeconds(3.5);  // the timer runs out
    game().StepSeconds(2.5);
    PlayOne(false);
    game().StepSeconds(1);
    const RunRecord& played = *recorder().lastRun();
    ASSERT_EQ(played.ending, RunEnding::Failed);

    report::ClassResults results;
    const Json run = OnlyRun();
    for (std::size_t i = 0; i < run.size(); ++i)
        results.Add(run[i]);
    results.Finish();
    EXPECT_EQ(results.statementsCounted(), run.size());
    ASSERT_EQ(results.trainees().size(), 1u);
    const report::TraineeSummary& trainee = results.trainees()[0];
    ASSERT_EQ(trainee.runs.size(), 1u);
    EXPECT_EQ(trainee.runs[0].score, played.found());
    EXPECT_EQ(trainee.runs[0].outOf, 18);
    EXPECT_EQ(trainee.runs[0].ending, report::RunEnding::Failed);
    EXPECT_EQ(trainee.mostMissed(), EnumName(*played.MostMissed()));

    ASSERT_EQ(results.minigames().size(), played.minigames.size());
    for (std::size_t i = 0; i < played.minigames.size(); ++i) {
        const MinigameRecord& kept = played.minigames[i];
        const report::PlayedMinigame& read = results.minigames()[i];
        SCOPED_TRACE("minigame " + std::to_string(i));
        EXPECT_EQ(read.found(), kept.found());
        EXPECT_EQ(read.outcome == report::Outcome::TimedOut, kept.outcome == MinigameOutcome::TimedOut);
        EXPECT_TRUE(read.part->ends_with("/parts/" + kept.issuePart)) << *read.part;
        EXPECT_EQ(*read.tapped, kept.tappedPart);
        EXPECT_EQ(*read.issueType, EnumName(kept.issueType));
        EXPECT_EQ(*read.rule, kept.rule);
        EXPECT_EQ(read.phase, kept.phase + 1);
        EXPECT_NEAR(read.seconds, kept.secondsTaken, 0.01);
    }
    // A wrong tap names the part tapped as the game's table does; the time-out names none.
    EXPECT_TRUE(*results.minigames()[1].tappedName == "Guard rail" ||
                *results.minigames()[1].tappedName == "Hard hat");
    EXPECT_EQ(*results.minigames()[2].tappedName, "");
    EXPECT_EQ(trainee.misses.size(), 3u);
}

}  // namespace
