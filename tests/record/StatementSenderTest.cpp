#include "StandinServer.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/LrsCredentials.h"
#include "platform/http/Http.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/runtime/Engine.h"
#include "record/RecordFixture.h"

#include <algorithm>
#include <functional>

using namespace platform;
using record_testing::RecordSession;
using testing_support::TemporaryFolder;

namespace {

const std::vector<bool> kThreeMisses{false, false, false};

int LinesWith(RecordSession& session, LogLevel level, const std::string& fragment) {
    const auto lines = session.test.log().Texts(level);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

// Where the settings point the record, with what key and secret, and the transport it goes through.
void Configure(Engine& engine, const std::string& endpoint, const std::string& secret) {
    Orvanne::Net::DeploymentSettings settings;
    settings.apiBase = endpoint;
    settings.apiKey = "platform-key";
    settings.lrsEndpoint = endpoint;
    settings.Apply(engine);
    // Frames step far faster than the network answers; nothing here is meant to time out.
    Orvanne::Net::AWSWrapper::statics(engine).timeOut = 1e6f;
    if (!secret.empty()) {
        const auto stored = Orvanne::Net::LrsCredentials::Store(engine, "key", secret);
        EXPECT_TRUE(stored);
    }
}

// Starts of the program against the stand-in's learning record store on loopback.
class LrsPath : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartStore()); }

    void StartStore() {
        standin::StandinOptions options;
        options.dataDir = storeData.path();
        options.apiKey = "platform-key";
        options.lrsKey = "key";
        options.lrsSecret = "secret";
        server = std::make_unique<standin::StandinServer>(options);
        const auto started = server->Start();
        ASSERT_TRUE(started) << started.error().message();
    }
    std::unique_ptr<RecordSession> Start(const std::string& secret = "secret") {
        const std::string endpoint = server->baseUrl();
        return std::make_unique<RecordSession>(data.path(),
                                               [&](Engine& engine) { Configure(engine, endpoint, secret); });
    }
    std::size_t Stored(const std::string& registration = {}) {
        return server->store().Statements(registration, 1000).size();
    }
    static bool Took(RecordSession& session, int runs = 1) {
        return !session.recorder().sending() &&
               LinesWith(session, LogLevel::Message, "The learning record store took the statements") >= runs;
    }

    TemporaryFolder data;
    TemporaryFolder storeData;
    std::unique_ptr<standin::StandinServer> server;
};

TEST_F(LrsPath, ARunIsSentOnceWhenItEndsAndNotAgainAtTheNextStart) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session); }));
    const std::string registration = session->recorder().lastRun()->registration;
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_TRUE(session->RunFiles().empty());
    EXPECT_TRUE(session->test.log().Contains("Sending 1 recorded run to the learning record store at " +
                                             server->baseUrl()));

    session.reset();
    auto later = Start();
    later->game().StepSeconds(1);
    EXPECT_EQ(LinesWith(*later, LogLevel::Message, "Sending"), 0);
    EXPECT_EQ(Stored(), 4u);
}

TEST_F(LrsPath, ARunKeptWhileTheStoreIsDownGoesAtTheNextStart) {
    server->Stop();
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil(
        [&] { return LinesWith(*session, LogLevel::Warning, "did not take the run") > 0; }));
    const std::string registration = session->recorder().lastRun()->registration;
    const std::vector<std::string> kept = session->RunFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(session->test.log().Contains(
        LogLevel::Warning, "The learning record store at " + server->baseUrl() + " did not take the run " +
                               kept[0] + " (no answer): it stays in " + (data / "statements").string() +
                               ", to be sent again later"));

    session.reset();
    ASSERT_NO_FATAL_FAILURE(StartStore());
    auto later = Start();
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later); }));
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_TRUE(later->RunFiles().empty());
}

TEST_F(LrsPath, ARunSentAgainAfterItsAnswerWasLostIsNotDuplicated) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return Took(*session); }));
    const std::string registration = session->recorder().lastRun()->registration;
    session.reset();
    // As if the program had ended between the store's answer and noting it.
    data.Write("statements/delivered.json", "[]");

    auto later = Start();
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later); }));
    EXPECT_EQ(Stored(registration), 4u);
    EXPECT_EQ(Stored(), 4u);
}

TEST_F(LrsPath, RefusedCredentialsAreReportedOnceAndTheRunsWaitForTheRightOnes) {
    auto session = Start("wrong");
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_TRUE(session->StepUntil([&] { return LinesWith(*session, LogLevel::Error, "refused") > 0; }));
    EXPECT_EQ(
        LinesWith(*session, LogLevel::Error,
                  "The learning record store at " + server->baseUrl() +
                      " refused the statements of the run " + session->RunFiles().front() +
                      " (HTTP 401), check its key and secret (brelvox lrs-credentials KEY): it stays in " +
                      (data / "statements").string()),
        1);

    // A second run in the same start is kept, and nothing more is said or sent.
    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    session->game().StepSeconds(2);
    EXPECT_EQ(LinesWith(*session, LogLevel::Error, "refused"), 1);
    EXPECT_EQ(session->RunFiles().size(), 2u);
    EXPECT_EQ(Stored(), 0u);

    session.reset();
    auto later = Start("secret");
    ASSERT_TRUE(later->StepUntil([&] { return Took(*later, 2); }));
    EXPECT_EQ(Stored(), 8u);
    EXPECT_TRUE(later->test.log().Contains("Sending 2 recorded runs to the learning record store at " +
                                           server->baseUrl()));
}

// The same path through a scripted transport: what the request carries, and the answers the stand-in
// does not give.
class LrsRequest : public ::testing::Test {
  protected:
    std::unique_ptr<RecordSession> Start(const std::string& secret = "secret") {
        return std::make_unique<RecordSession>(data.path(), [&](Engine& engine) {
            auto client = std::make_unique<ScriptedHttpClient>();
            http = client.get();
            Http::Of(engine).Install(std::move(client));
            Configure(engine, "https://lrs.example.com/xapi", secret);
        });
    }

    TemporaryFolder data;
    ScriptedHttpClient* http = nullptr;
};

TEST_F(LrsRequest, CarriesTheVersionAndBasicAuthorizationButNeverThePlatformsKey) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_EQ(http->sent().size(), 1u);
    const ScriptedHttpClient::Sent& sent = http->last();
    EXPECT_EQ(sent.url(), "https://lrs.example.com/xapi/statements");
    EXPECT_FALSE(sent.isGet());
    const HttpHeaderList expected{{"X-Experience-API-Version", "1.0.3"},
                                  {"Authorization", "Basic a2V5OnNlY3JldA=="},
                                  {"x-api-key", ""},
                                  {"Content-Type", "application/json"}};
    EXPECT_EQ(sent.headers, expected);
    const std::vector<std::string> files = session->RunFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(sent.body, *session->recorder().files().Read(files[0]));
    // None of it reaches the log.
    for (const std::string& line : session->test.log().Texts())
        EXPECT_EQ(line.find("a2V5OnNlY3JldA"), std::string::npos) << line;
}

TEST_F(LrsRequest, AConflictMeansTheStoreHoldsTheRunAndAServerErrorKeepsIt) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    http->Respond(0, 500, R"({"message": "busy"})");
    session->game().Step(2);
    EXPECT_TRUE(session->test.log().ContainsFragment("(HTTP 500): it stays in"));
    EXPECT_EQ(session->RunFiles().size(), 1u);

    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    // The next run's end tries again, oldest first.
    ASSERT_EQ(http->sent().size(), 2u);
    http->Respond(1, 409, R"({"message": "taken"})");
    session->game().Step(2);
    ASSERT_EQ(http->sent().size(), 3u);
    http->Respond(2, 200, "[]");
    session->game().Step(2);
    EXPECT_TRUE(
        session->test.log().ContainsFragment("The learning record store already holds the statements"));
    EXPECT_TRUE(session->RunFiles().empty());
}

// How the store answered a run's statements, and the line the log says of it.
struct StoreAnswer {
    const char* name;
    std::function<void(ScriptedHttpClient&, RecordSession&)> answer;
    LogLevel level;
    // What follows "The learning record store at https://lrs.example.com/xapi ", with RUN for the run's
    // file and FOLDER for the folder it stays in.
    std::string said;
};

void PrintTo(const StoreAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class LrsAnswer : public LrsRequest, public ::testing::WithParamInterface<StoreAnswer> {};

// Whatever the answer, the run stays on disk; the line tells a refusal (and refused credentials) from a
// store that could not be reached and from one too slow to answer.
TEST_P(LrsAnswer, IsReportedForWhatItWasAndTheRunStays) {
    auto session = Start();
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    ASSERT_EQ(http->sent().size(), 1u);
    GetParam().answer(*http, *session);
    session->game().Step(2);

    const std::vector<std::string> files = session->RunFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string line =
        "The learning record store at https://lrs.example.com/xapi " +
        Replaced(Replaced(GetParam().said, "RUN", files[0]), "FOLDER", (data / "statements").string());
    std::vector<std::string> aboutTheStore;
    for (const std::string& text : session->test.log().Texts(GetParam().level))
        if (text.starts_with("The learning record store")) aboutTheStore.push_back(text);
    EXPECT_EQ(aboutTheStore, std::vector<std::string>{line});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LrsAnswer,
    ::testing::Values(
        StoreAnswer{
            "ForbiddenPointsAtTheKeyAndSecret",
            [](ScriptedHttpClient& http, RecordSession&) { http.Respond(0, 403, R"({"message": "no"})"); },
            LogLevel::Error,
            "refused the statements of the run RUN (HTTP 403), check its key and secret (brelvox "
            "lrs-credentials KEY): it stays in FOLDER"},
        StoreAnswer{
            "ABadRequestIsARefusalOfAnotherKind",
            [](ScriptedHttpClient& http, RecordSession&) { http.Respond(0, 400, R"({"message": "bad"})"); },
            LogLevel::Error, "refused the statements of the run RUN (HTTP 400): it stays in FOLDER"},
        StoreAnswer{
            "NoAnswer",
            [](ScriptedHttpClient& http, RecordSession&) { http.Fail(0, "Could not connect to server"); },
            LogLevel::Warning,
            "did not take the run RUN (no answer): it stays in FOLDER, to be sent again later"},
        StoreAnswer{"AnAnswerTooSlowToWaitFor",
                    [](ScriptedHttpClient&, RecordSession& session) {
                        Orvanne::Net::AWSWrapper::statics(session.engine()).timeOut = 1.f;
                        session.game().StepSeconds(1.5);
                    },
                    LogLevel::Warning,
                    "did not take the run RUN (timed out): it stays in FOLDER, to be sent again later"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LrsRequest, WithoutCredentialsNothingIsSentAndTheLogSaysHowToGiveThemOnce) {
    auto session = Start("");
    ASSERT_NO_FATAL_FAILURE(session->Play(kThreeMisses));
    session->game().manager().ResetButton_OnClick();
    session->game().StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(session->Play({false}));
    session->game().manager().ResetButton_PauseMenu_OnTap();
    session->game().StepSeconds(2);
    EXPECT_TRUE(http->sent().empty());
    EXPECT_EQ(
        LinesWith(*session, LogLevel::Warning, "has no key and secret here (brelvox lrs-credentials KEY"), 1);
    EXPECT_EQ(session->RunFiles().size(), 2u);
}

}  // namespace
