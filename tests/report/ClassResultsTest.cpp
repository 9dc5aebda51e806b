/*
 * Feeds hand-built xAPI statements to ClassResults and checks the minigames, trainees and parts it
 * sums up, then the CSV and HTML text made from them. Statements come from MinigameStatement and
 * RunStatement, or from JSON written out where a test needs a shape those two don't build. Each
 * test adds its statements, calls Finish and only then reads the results or hands them to a
 * report. The fixture's tests share one small class of trainees, so a change to a statement in
 * SetUp shifts expected counts, orders and rows in several tests at once.
 */
#include "ClassResults.h"
#include "CsvReport.h"
#include "HtmlReport.h"
#include "ReportStatements.h"

#include <gtest/gtest.h>

using platform::Json;
using report::ClassResults;
using report_testing::Minigame;

// GCC 12 takes a designated initializer that leaves the last members to their defaults for a missing one.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// kR1 and kR2 are ana's runs and kR3 is ben's. They differ only in the last digit, so runs matched
// on less than the whole registration would merge.
constexpr const char* kR1 = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* kR2 = "3f2504e0-4f89-41d3-9a0c-0305e82c3302";
constexpr const char* kR3 = "3f2504e0-4f89-41d3-9a0c-0305e82c3303";

// Two trainees: ana (named by her later statements) with a failed run and one given up, ben with a run
// whose own statement never came. Every statement arrives twice, among two that are not the game's.
class ClassResultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Json> statements;
        // The parameter is a plain Minigame, not auto, so a braced list of designated initializers
        // can be passed. Fields left out take the struct's defaults, such as a found Ladder of
        // type Safety.
        const auto add = [&](Minigame m) {
            statements.push_back(report_testing::MinigameStatement(m));
        };
        add({.id = "a1", .trainee = "ana", .registration = kR1, .when = "2024-05-01T08:00:10Z"});
        // A wrong tap: found is false without timedOut, and the tapped part stays at the default
        // Ladder, which the miss and its CSV row show later.
        add({.id = "a2",
             .trainee = "ana",
             .registration = kR1,
             .when = "2024-05-01T08:00:20Z",
             .part = "TrenchBox",
             .partName = "Trench box",
             .found = false,
             .issueType = "Plans",
             .rule = "Excavation site plan"});
        add({.id = "a3",
             .trainee = "ana",
             .registration = kR1,
             .when = "2024-05-01T08:00:30Z",
             .part = "Worker",
             .partName = "Worker",
             .found = false,
             .timedOut = true,
             .issueType = "PPE",
             .rule = "29 CFR 1926.100(a)"});
        // The score of 1 agrees with the run's minigames: a1 found, a2 and a3 missed.
        statements.push_back(
            report_testing::RunStatement("a4", "ana", kR1, "2024-05-01T08:00:31Z", "failed", 1));
        // From here ana's minigames carry a name. Her last statement, a7, has none again, so the
        // name must be kept from these rather than taken from the latest statement.
        add({.id = "a5",
             .trainee = "ana",
             .registration = kR2,
             .when = "2024-05-02T09:00:10Z",
             .traineeName = "Ana Ortiz"});
        add({.id = "a6",
             .trainee = "ana",
             .registration = kR2,
             .when = "2024-05-02T09:00:20Z",
             .part = "Spoil",
             .partName = "Spoil pile",
             .tapped = "Spoil",
             .tappedName = "Spoil pile",
             .issueType = "Plans",
             .traineeName = "Ana Ortiz"});
        statements.push_back(
            report_testing::RunStatement("a7", "ana", kR2, "2024-05-02T09:00:30Z", "terminated", 2));
        // The part to find is the default Ladder, so this is a miss of Ladder. Worker is only what
        // was tapped and gets no play from it.
        add({.id = "b1",
             .trainee = "ben",
             .registration = kR3,
             .when = "2024-05-01T10:00:10Z",
             .found = false,
             .tapped = "Worker",
             .tappedName = "Worker"});
        add({.id = "b2",
             .trainee = "ben",
             .registration = kR3,
             .when = "2024-05-01T10:00:20Z",
             .part = "TrenchBox",
             .partName = "Trench box",
             .found = false,
             .timedOut = true,
             .issueType = "Plans"});
        // Refers to a1, yet a1 stays counted: the tests expect Ladder to keep its three plays, a1,
        // a5 and b1.
        const Json voiding =
            *platform::ParseJson(R"({"id": "v1", "actor": {"account": {"homePage": "h", "name": "ana"}},
            "verb": {"id": "http://adlnet.gov/expapi/verbs/voided"}, "object": {"objectType": "StatementRef", "id": "a1"},
            "timestamp": "2024-05-03T00:00:00Z"})");
        // The verb is one the game's own statements use too, so the verb alone can't decide what
        // counts. It must not add cy to the trainees.
        const Json otherCourse =
            *platform::ParseJson(R"({"id": "o1", "actor": {"account": {"homePage": "h", "name": "cy"}},
            "verb": {"id": "http://adlnet.gov/expapi/verbs/passed"}, "object": {"id": "https://example.com/quiz"},
            "timestamp": "2024-05-03T00:00:00Z"})");
        // The second round starts once the whole list has gone in, so a repeat has to be
        // recognised with eight other statements between it and its first copy.
        for (int round = 0; round < 2; ++round)
            for (const Json& statement : statements)
                results.Add(statement);
        results.Add(voiding);
        results.Add(otherCourse);
        results.Finish();
    }

    ClassResults results;
};

// Nine statements twice and two foreign ones make 9 * 2 + 2 = 20 read. Of these, 9 count, 9 are
// repeats and the remaining 2 are neither.
TEST_F(ClassResultsTest, CountsEachStatementOnceAndPassesOverWhatIsNotTheGames) {
    EXPECT_EQ(results.statementsRead(), 20u);
    EXPECT_EQ(results.statementsCounted(), 9u);
    EXPECT_EQ(results.repeats(), 9u);
    // The nine counted less the two run statements, a4 and a7.
    EXPECT_EQ(results.minigames().size(), 7u);
    // Oldest first, whatever order they came in.
    for (std::size_t i = 1; i < results.minigames().size(); ++i)
        EXPECT_LE(results.minigames()[i - 1].when, results.minigames()[i].when);
}

TEST_F(ClassResultsTest, SumsUpEachTraineesRunsAndMisses) {
    // ASSERT rather than EXPECT, since the lines below index into the list and must not run when
    // it is shorter.
    ASSERT_EQ(results.trainees().size(), 2u);
    const report::TraineeSummary& ana = results.trainees()[0];
    const report::TraineeSummary& ben = results.trainees()[1];
    EXPECT_EQ(ana.name, "Ana Ortiz");
    // ben's statements carry no actor name, so his account name stands in.
    EXPECT_EQ(ben.name, "ben");
    EXPECT_EQ(ben.homePage, "https://profile.example.com");

    ASSERT_EQ(ana.runs.size(), 2u);
    EXPECT_EQ(*ana.runs[0].registration, kR1);
    EXPECT_EQ(ana.runs[0].score, 1);
    // This is the max of RunStatement's score, not the number of minigames played, which was
    // three.
    EXPECT_EQ(ana.runs[0].outOf, 18);
    EXPECT_EQ(ana.runs[0].ending, report::RunEnding::Failed);
    EXPECT_EQ(ana.runs[1].ending, report::RunEnding::GivenUp);
    // Compares addresses: best and last must point at the very run in the list. The second run
    // wins on both, with 2 points against 1 and a day later.
    EXPECT_EQ(ana.best(), &ana.runs[1]);
    EXPECT_EQ(ana.last(), &ana.runs[1]);
    // A miss of Plans and one of PPE: the tie goes to the earlier type, as in the game.
    EXPECT_EQ(ana.mostMissed(), "Plans");
    // byIssueType starts with Plans, PPE and Safety, the order of the CSV's miss-rate columns.
    // Plans was played in a2, missed, and in a6, found.
    EXPECT_EQ(ana.byIssueType[0].played, 2);  // Plans
    EXPECT_EQ(ana.byIssueType[0].missed, 1);
    EXPECT_EQ(ana.byIssueType[1].timeOuts, 1);  // PPE
    EXPECT_EQ(ana.byIssueType[2].missed, 0);    // Safety
    ASSERT_EQ(ana.misses.size(), 2u);
    EXPECT_EQ(*ana.misses[0]->partName, "Trench box");
    EXPECT_EQ(*ana.misses[0]->tappedName, "Ladder");
    EXPECT_EQ(*ana.misses[0]->rule, "Excavation site plan");
    EXPECT_EQ(ana.misses[1]->outcome, report::Outcome::TimedOut);
    EXPECT_EQ(*ana.misses[1]->tapped, "");

    // Without its own statement a run counts what was played.
    ASSERT_EQ(ben.runs.size(), 1u);
    EXPECT_FALSE(ben.runs[0].ended);
    EXPECT_EQ(ben.runs[0].score, 0);
    // b1 and b2 were both missed, hence 0 out of 2 and not out of 18.
    EXPECT_EQ(ben.runs[0].outOf, 2);
    // One miss each of Safety (b1) and Plans (b2): the tie goes to Plans although the Safety miss
    // came first in time.
    EXPECT_EQ(ben.mostMissed(), "Plans");
}

TEST_F(ClassResultsTest, ListsTheIssuePartsMostMissedFirst) {
    // Each part becomes a label of name, misses and plays, so one comparison checks order and
    // counts together and a failure prints the whole list.
    std::vector<std::string> order;
    for (const report::PartSummary& part : results.parts())
        order.push_back(*part.partName + " " + std::to_string(part.count.missed) + "/" +
                        std::to_string(part.count.played));
    // Worker and Ladder tie at one miss; Worker, missed in 1 of 1, comes before Ladder, missed in
    // 1 of 3. A part that was never missed is still listed.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Trench box 2/2", "Worker 1/1", "Ladder 1/3", "Spoil pile 0/1"}));
    // The wrong tap is ana's a2 and the time-out ben's b2, so parts are summed across trainees.
    EXPECT_EQ(results.parts()[0].count.wrongTaps, 1);
    EXPECT_EQ(results.parts()[0].count.timeOuts, 1);
}

TEST_F(ClassResultsTest, WritesARowPerMinigameAndPerTraineeAsCsv) {
    const std::string rows = report::CsvReport::Results(results);
    // A header and seven minigames. Counting line breaks counts rows only because no field here
    // holds one.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 8);
    EXPECT_EQ(rows.substr(0, rows.find("\r\n")),
              "trainee,account,home_page,run,time,minigame,phase,issue_part,issue_part_id,issue_type,outcome,"
              "tapped_part,tapped_part_id,rule,seconds,time_limit,paused_seconds,ad_open,statement_id");
    // The row of a2. PT2.5S and PT16S come out as seconds with two decimals, the time gains
    // milliseconds, and the name is filled in although a2 itself didn't carry it.
    EXPECT_NE(
        rows.find(
            "Ana Ortiz,ana,https://profile.example.com,3f2504e0-4f89-41d3-9a0c-0305e82c3301,"
            "2024-05-01T08:00:20.000Z,TRENCH 1,1,Trench box,"
            "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-1/parts/TrenchBox,Plans,wrong tap,"
            "Ladder,Ladder,Excavation site plan,2.50,16.00,0.00,no,a2\r\n"),
        std::string::npos)
        << rows;
    const std::string trainees = report::CsvReport::Trainees(results);
    // ana's rates are 1 of 2 for Plans, 1 of 1 for PPE and 0 of 2 for Safety. A type not played
    // leaves its field empty, which keeps it apart from a rate of 0.00. last_run is the time of a7
    // for ana, but of b2 for ben, whose run has no statement of its own.
    EXPECT_EQ(
        trainees,
        "trainee,account,home_page,runs,best_score,last_score,last_run,most_missed,minigames,missed,"
        "miss_rate_Plans,miss_rate_PPE,miss_rate_Safety,miss_rate_TCD\r\n"
        "Ana "
        "Ortiz,ana,https://profile.example.com,2,2/18,2/18,2024-05-02T09:00:30.000Z,Plans,5,2,0.50,1.00,0.00,"
        "\r\n"
        "ben,ben,https://profile.example.com,1,0/2,0/2,2024-05-01T10:00:20.000Z,Plans,2,2,1.00,,1.00,\r\n");
}

// The rule is spliced into JSON text, so the raw string holds JSON escapes that parsing turns into
// real quotes and a real line break. The CSV field is then wrapped in quotes, with inner quotes
// doubled and the break kept inside.
TEST(CsvReport, QuotesFieldsThatHoldCommasQuotesOrLineBreaks) {
    ClassResults results;
    results.Add(
        report_testing::MinigameStatement({.id = "q1",
                                           .trainee = "x",
                                           .registration = kR1,
                                           .when = "2024-05-01T08:00:10Z",
                                           .rule = R"(29 CFR 1926.703(a)(1), \"(a)(2)\"\nsee notes)"}));
    results.Finish();
    const std::string rows = report::CsvReport::Results(results);
    EXPECT_NE(rows.find(",\"29 CFR 1926.703(a)(1), \"\"(a)(2)\"\"\nsee notes\","), std::string::npos) << rows;
}

// Puts markup into two fields: the trainee's name, looked for on the index page, and the tapped
// part's name, looked for on the trainee's page.
TEST(HtmlReport, EscapesWhatTheStoreSaysAndMarksAPartialReport) {
    ClassResults results;
    results.Add(report_testing::MinigameStatement({.id = "h1",
                                                   .trainee = "x",
                                                   .registration = kR1,
                                                   .when = "2024-05-01T08:00:10Z",
                                                   .found = false,
                                                   .tappedName = "<img src=x onerror=alert(1)>",
                                                   .traineeName = "<script>alert('hi')</script>"}));
    results.Finish();
    report::ReportSource source;
    source.store = "https://lrs.example.com/xapi";
    source.partial = "the read stopped after 100 statements: no answer.";
    const auto pages = report::HtmlReport::Pages(results, source);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        // Searches the whole page, so a script or image of the report's own would fail here too.
        EXPECT_EQ(page.find("<script"), std::string::npos);
        EXPECT_EQ(page.find("<img"), std::string::npos);
        EXPECT_NE(page.find("Partial report: the read stopped after 100 statements"), std::string::npos);
    }
    EXPECT_NE(pages.at("index.html").find("&lt;script&gt;alert(&#39;hi&#39;)&lt;/script&gt;"),
              std::string::npos);
    EXPECT_NE(pages.at("index.html").find("<a href=\"trainee-1.html\">"), std::string::npos);
    // The onerror text may stay: with the angle brackets escaped there is no tag for it to belong
    // to.
    EXPECT_NE(pages.at("trainee-1.html").find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

TEST(StatementDigest, ReadsTheRecordsOfEarlierVersionsWithoutTheirIssuePart) {
    // The minigame as the object and the run as its parent, as the record was first written.
    ClassResults results;
    results.Add(*platform::ParseJson(R"({"id": "e1",
        "actor": {"objectType": "Agent", "account": {"homePage": "https://orvannegames.com/xapi/pzr", "name": "i1"}},
        "verb": {"id": "http://adlnet.gov/expapi/verbs/failed"},
        "object": {"objectType": "Activity", "id": "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-2",
                   "definition": {"name": {"en": "Trench, phase 2"}}},
        "result": {"success": false, "duration": "PT16S",
                   "extensions": {"https://orvannegames.com/xapi/pzr/extensions/issue-type": "PPE",
                                  "https://orvannegames.com/xapi/pzr/extensions/fail-type": "TIMEOUT"}},
        "context": {"registration": "3f2504e0-4f89-41d3-9a0c-0305e82c3309",
                    "contextActivities": {"parent": [{"id": "https://orvannegames.com/xapi/pzr/run"}]}},
        "timestamp": "2024-05-01T08:00:00.000Z"})"));
    results.Finish();
    ASSERT_EQ(results.minigames().size(), 1u);
    const report::PlayedMinigame& read = results.minigames()[0];
    EXPECT_EQ(*read.minigameName, "Trench, phase 2");
    EXPECT_EQ(*read.part, "");
    EXPECT_EQ(read.outcome, report::Outcome::TimedOut);
    EXPECT_FLOAT_EQ(read.seconds, 16.f);
    // Without a part in the record the miss adds nothing to parts(), but it still counts by issue
    // type.
    EXPECT_TRUE(results.parts().empty());
    EXPECT_EQ(results.trainees()[0].mostMissed(), "PPE");
}

TEST(StatementDigest, KeepsTheRunsOfACmi5LaunchApartByTheirOwnRun) {
    // Under cmi5 the registration is the LMS's, the same for every run of the launch.
    ClassResults results;
    int n = 0;
    // Both statements share trainee, registration and time; only their ids, c1 and c2, and the run
    // extension differ. Grouping by registration would give one run instead of two.
    for (const char* run : {"6fa459ea-ee8a-4ca4-894e-db77e1600001", "6fa459ea-ee8a-4ca4-894e-db77e1600002"}) {
        Json statement = report_testing::MinigameStatement({.id = "c" + std::to_string(++n),
                                                            .trainee = "x",
                                                            .registration = kR1,
                                                            .when = "2024-05-01T08:00:10Z"});
        statement["context"]["extensions"]["https://orvannegames.com/xapi/pzr/extensions/run"] = run;
        results.Add(statement);
    }
    results.Finish();
    ASSERT_EQ(results.trainees().size(), 1u);
    EXPECT_EQ(results.trainees()[0].runs.size(), 2u);
}

}  // namespace
