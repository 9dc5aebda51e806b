// `brelvox report` as a trainer runs it against the stand-in's store: what it refuses before reading,
// and what it does when the read stops part way.

#include "Standin.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;
using testing_support::ReadFile;

namespace {

class ResultsReport : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    ProcessResult Brelvox(const std::vector<std::string>& arguments, const std::string& input = {}) {
        std::vector<std::string> argv = {BRELVOX_BINARY, "--data-dir", trainer.path().string(), "--log-file",
                                         (trainer / "brelvox.log").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Subprocess::Run(argv, input);
    }
    ProcessResult Report(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = {"report", "--lrs", standin.Info("lrsEndpoint"), "--out",
                                              out.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Brelvox(arguments);
    }
    void KeepReadKey() {
        const ProcessResult kept =
            Brelvox({"lrs-credentials", "--read", standin.Info("lrsKey")}, standin.Info("lrsSecret") + "\n");
        ASSERT_EQ(kept.exitCode, 0) << kept.err;
        EXPECT_EQ(kept.out, "{\"lrsReadCredentials\":\"stored\",\"credentialStorage\":\"encrypted file\"}\n");
    }
    // The store's first page holds one statement of the game and points to a next page on another server.
    void OnePageThenAnotherServer() {
        const std::string page =
            R"({"statements": [{"id": "6fa459ea-ee8a-4ca4-894e-db77e160355e", "actor": {"account": {"homePage": "https://profile.example.com", "name": "vx01"}}, "verb": {"id": "http://adlnet.gov/expapi/verbs/failed"}, "object": {"id": "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-2/parts/Ladder", "definition": {"name": {"en": "Ladder"}}}, "result": {"success": false, "response": ""}, "context": {"registration": "3f2504e0-4f89-41d3-9a0c-0305e82c3301", "contextActivities": {"parent": [{"id": "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-2"}]}}, "timestamp": "2024-05-01T08:30:00Z"}], "more": "http://192.0.2.1/statements?page=2"})";
        platform::Json fault = platform::Json::MakeObject();
        fault.AddMember("endpoint", "/statements");
        fault.AddMember("body", page);
        ASSERT_TRUE(standin.Admin("/admin/faults", fault.Dump()));
    }

    StandinProcess standin;
    testing_support::TemporaryFolder trainer;
    std::filesystem::path out = trainer / "report";
};

TEST_F(ResultsReport, ArgumentsThatCannotBeUsedEndWithStatusTwoBeforeAnyRead) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"report", "--out", "x"}, "--lrs is required"},
        {{"report", "--lrs", "ftp://lrs.example.com/xapi", "--out", "x"},
         "--lrs must be an http or https address"},
        {{"report", "--lrs", "https://key:secret@lrs.example.com/xapi", "--out", "x"},
         "must not hold a key or secret"},
        {{"report", "--lrs", "https://lrs.example.com/xapi", "--since", "yesterday", "--out", "x"},
         "--since must be a day (2024-05-01) or an ISO 8601 time"},
        {{"report", "--lrs", "https://lrs.example.com/xapi", "--activity", "run", "--out", "x"},
         "--activity must be an IRI"},
        {{"report", "--lrs", "https://lrs.example.com/xapi", "--out", "x"},
         "no read key and secret for the store here: give them with brelvox lrs-credentials --read KEY"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Brelvox(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(trainer / "x"));
}

TEST_F(ResultsReport, AReadThatStopsWritesNothingUnlessAPartialReportIsAskedFor) {
    ASSERT_NO_FATAL_FAILURE(KeepReadKey());
    ASSERT_NO_FATAL_FAILURE(OnePageThenAnotherServer());

    const ProcessResult refused = Report();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(
        refused.err.find("the read stopped after 1 statement: the store's next page is on another server"),
        std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("no report was written"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    const ProcessResult partial = Report({"--partial"});
    EXPECT_EQ(partial.exitCode, 1) << partial.err;
    EXPECT_NE(partial.out.find("\"partial\":true"), std::string::npos) << partial.out;
    const std::string index = ReadFile(out / "index.html");
    EXPECT_NE(index.find("Partial report: the read stopped after 1 statement"), std::string::npos);
    EXPECT_NE(ReadFile(out / "trainee-1.html").find("Partial report:"), std::string::npos);
    EXPECT_NE(ReadFile(out / "results.csv").find("6fa459ea-ee8a-4ca4-894e-db77e160355e"), std::string::npos);
    // Private to the user: a report names trainees.
    EXPECT_EQ(std::filesystem::status(out).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(out / "index.html").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ResultsReport, AnAddressThatIsNotAStoreIsRefusedWithWhereItCameFrom) {
    ASSERT_NO_FATAL_FAILURE(KeepReadKey());
    // The platform's own address instead of the store's.
    const ProcessResult result =
        Brelvox({"report", "--lrs", standin.baseUrl() + "/vexlers", "--out", out.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("the store answered " + standin.baseUrl() + "/vexlers/statements"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ResultsReport, AnEmptyStoreGivesAReportThatSaysSo) {
    ASSERT_NO_FATAL_FAILURE(KeepReadKey());
    const ProcessResult result = Report();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(
        result.out,
        "{\"report\":\"" + (out / "index.html").string() +
            "\",\"statementsRead\":0,\"statementsCounted\":0,\"repeats\":0,\"trainees\":0,\"minigames\":0,"
            "\"partial\":false}\n");
    EXPECT_NE(ReadFile(out / "index.html").find("The store holds no statement of this game for this query."),
              std::string::npos);
    EXPECT_EQ(ReadFile(out / "trainees.csv").find('\n'), ReadFile(out / "trainees.csv").size() - 1);
}

}  // namespace
