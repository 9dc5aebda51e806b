// The report's read of a store through its statements API, against the stand-in's on loopback.

#include "ReportStatements.h"
#include "StandinServer.h"
#include "StatementReader.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RealClock.h"
#include "platform/storage/SecretBox.h"
#include "platform/system/ServiceLayer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>

using platform::Json;
using report::StatementReader;

namespace {

// Each test gets its own server, data folder and engine. Members are destroyed in reverse order of
// declaration: the engine goes before the server it talks to, and the server before the folder
// that holds its data.
class StatementReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        standin::StandinOptions options;
        options.dataDir = storeData.path();
        options.lrsKey = "reader";
        options.lrsSecret = "s3cret";
        server = std::make_unique<standin::StandinServer>(options);
        const auto started = server->Start();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // without a server.
        ASSERT_TRUE(started) << started.error().message();
        platform::EngineSettings settings;
        settings.clock =
            std::make_unique<platform::RealClock>(60.0, 0.5, platform::RealClock::Pace::FrameRateOrAnswer);
        settings.console = platform::Log::Console::None;
        // The settings own their clock through a unique_ptr, so they can only be moved in, not
        // copied.
        engine = std::make_unique<platform::Engine>(std::move(settings));
        platform::AddServiceLayer(*engine);
        ASSERT_TRUE(platform::Http::Of(*engine).UseNetwork({}));
        query.store = server->baseUrl();
        // Basic authorization is the Base64 of key, colon and secret; the pair must match lrsKey
        // and lrsSecret above or every read is refused.
        query.authorization = "Basic " + platform::SecretBox::ToBase64("reader:s3cret");
    }
    // `count` minigames of one run in the store, stored as a device would have sent them.
    void Store(int count) {
        std::vector<standin::StoredStatement> batch;
        for (int i = 0; i < count; ++i) {
            report_testing::Minigame minigame;
            // The last group of a UUID has twelve digits. Adding i to a twelve-digit number keeps
            // that length without padding: the 1234th id ends in 100000001233.
            minigame.id = "6fa459ea-ee8a-4ca4-894e-" + std::to_string(100000000000 + i);
            minigame.trainee = "vx01";
            minigame.registration = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
            // All statements share one time, so the time can't tell them apart across pages.
            minigame.when = "2024-05-01T08:00:00Z";
            batch.push_back({minigame.id, minigame.registration, "2024-05-01T08:00:00Z",
                             report_testing::MinigameStatement(minigame).Dump()});
        }
        // A failed ASSERT only leaves this helper, not the test that called it, hence the
        // ASSERT_NO_FATAL_FAILURE around the calls.
        ASSERT_FALSE(server->store().StoreStatements(batch).conflict);
    }
    // Reads every page with retries a hundredth of a second apart; the ids read, and how it ended.
    std::pair<std::multiset<std::string>, platform::Result<void>> Read(
        StatementReader::Options options = {}) {
        // Set on the copy, over whatever the caller passed; the other options stay the caller's.
        options.firstRetrySeconds = 0.01;
        StatementReader reader(*engine, options);
        // A multiset, so that a statement read twice is counted twice instead of vanishing.
        std::multiset<std::string> ids;
        auto read = reader.ReadAll(query, [&ids](const Json& page) {
            for (const Json& statement : page.AsArray())
                ids.insert(statement.Find("id")->AsString());
        });
        // Copied out because the reader ends with this call.
        progress = reader.progress();
        return {std::move(ids), std::move(read)};
    }

    testing_support::TemporaryFolder storeData;
    std::unique_ptr<standin::StandinServer> server;
    std::unique_ptr<platform::Engine> engine;
    report::StatementQuery query;
    report::ReadProgress progress;
};

TEST_F(StatementReaderTest, FollowsEveryMoreLinkAndReadsEachStatementOnce) {
    ASSERT_NO_FATAL_FAILURE(Store(1234));
    // Each progress call overwrites this, so it ends at the last count reported. With 1234
    // statements the pages hold 500, 500 and 234.
    std::size_t pages = 0;
    StatementReader reader(*engine, {});
    std::multiset<std::string> ids;
    const auto read = reader.ReadAll(
        query,
        [&ids](const Json& page) {
            for (const Json& statement : page.AsArray())
                ids.insert(statement.Find("id")->AsString());
        },
        [&pages](const report::ReadProgress& sofar) { pages = sofar.pages; });
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(ids.size(), 1234u);
    // The multiset's size alone would also fit one statement missing and another read twice; the
    // same number of distinct ids rules that out.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 1234u);
    // The stand-in's pages hold 500 statements.
    EXPECT_EQ(pages, 3u);
    EXPECT_EQ(reader.progress().statements, 1234u);
}

TEST_F(StatementReaderTest, AsksForTheGamesStatementsOrTheActivityGivenSinceTheTimeGiven) {
    // FirstPage only builds the address, so the store named here is not contacted. The activity's
    // colons and slashes are percent-encoded because it is a query value. related_activities makes
    // the store match activities in a statement's context too, which is where minigame statements
    // name the run.
    report::StatementQuery asked;
    asked.store = "https://lrs.example.com/xapi";
    EXPECT_EQ(
        StatementReader::FirstPage(asked),
        "https://lrs.example.com/xapi/statements?activity=https%3A%2F%2Forvannegames.com%2Fxapi%2Fpzr%2Frun"
        "&related_activities=true");
    asked.activity = "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-2";
    asked.since = "2024-05-01T00:00:00.000Z";
    EXPECT_EQ(
        StatementReader::FirstPage(asked),
        "https://lrs.example.com/xapi/statements?activity=https%3A%2F%2Forvannegames.com%2Fxapi%2Fpzr%2F"
        "minigames%2FTRENCH%2Fphase-2&related_activities=true&since=2024-05-01T00%3A00%3A00.000Z");
}

TEST_F(StatementReaderTest, APageThatDoesNotComeIsAskedForAgain) {
    ASSERT_NO_FATAL_FAILURE(Store(3));
    standin::Fault fault = standin::Fault::Status(503);
    // Two failing answers, then the store's own: the read needs three requests, so the default
    // number of attempts must allow at least that many.
    fault.count = 2;
    server->faults().Set("/statements", fault);
    const auto [ids, read] = Read();
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(StatementReaderTest, StopsWithWhyForAnAnswerItCannotUse) {
    ASSERT_NO_FATAL_FAILURE(Store(3));
    // A fault that replaces the text of the answer.
    const auto body = [](std::string text) {
        standin::Fault fault;
        fault.body = std::move(text);
        return fault;
    };
    // An empty fault leaves the server to answer for itself, and an empty authorization keeps the
    // fixture's. The message is only a part of the expected text.
    const struct {
        const char* name;
        standin::Fault fault;
        std::string authorization;
        const char* message;
    } cases[] = {
        {"wrong secret",
         {},
         "Basic " + platform::SecretBox::ToBase64("reader:wrong"),
         "the store refused the read key and secret (HTTP 401): give them with brelvox lrs-credentials "
         "--read KEY"},
        {"not xAPI", body("<html><body>Welcome</body></html>"), {}, "is not an xAPI statement result"},
        {"statements not a list",
         body(R"({"statements": {"id": 1}})"),
         {},
         "is not an xAPI statement result"},
        {"more on another server",
         body(R"({"statements": [], "more": "http://192.0.2.1/statements?page=2"})"),
         {},
         "the store's next page is on another server (http://192.0.2.1/statements?page=2)"},
        {"more in a circle",
         body(
             R"({"statements": [], "more": "/statements?activity=https%3A%2F%2Forvannegames.com%2Fxapi%2Fpzr%2Frun&related_activities=true"})"),
         {},
         "the store's next page is one already read"},
        {"a client error", standin::Fault::Status(400), {}, "with HTTP 400"},
        {"always down", standin::Fault::Status(503), {}, "with HTTP 503"},
        {"no answer", standin::Fault::Drop(), {}, "no answer from"},
    };
    // Kept aside because the loop overwrites query.authorization, and the cases after the wrong
    // secret need the right one back.
    const std::string authorization = query.authorization;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay on the server between cases, so the last one's must go before the next is
        // set.
        server->faults().ClearAll();
        if (!c.fault.Empty()) server->faults().Set("/statements", c.fault);
        query.authorization = c.authorization.empty() ? authorization : c.authorization;
        StatementReader::Options options;
        // Bounds the cases that keep failing: one retry, a hundredth of a second later.
        options.attempts = 2;
        const auto [ids, read] = Read(options);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message().find(c.message), std::string::npos) << read.error().message();
    }
}

// The answer is held back for 3 against a limit of 1 second, so the limit runs out first. Nothing
// needs to be stored, since no page arrives in time.
TEST_F(StatementReaderTest, APageThatTakesTooLongCountsAsNoAnswer) {
    server->faults().Set("/statements", standin::Fault::Delay(3));
    StatementReader::Options options;
    options.requestSeconds = 1;
    // With a single attempt the first time-out ends the read, and its message is the one returned.
    options.attempts = 1;
    const auto [ids, read] = Read(options);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message().find("no answer within 1 s"), std::string::npos)
        << read.error().message();
}

}  // namespace
