// A cmi5 launch of the real game: the project's LMS stand-in, in front of the real learning record store,
// launches it; the game takes its token, reads LMS.LaunchData, plays, and its statements reach the store
// in the order and with the context cmi5's rules ask of an assignable unit.

#include "NodeStore.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using e2e::ProcessResult;
using e2e::Subprocess;
using platform::Json;
using testing_support::ReadFile;

namespace {

constexpr const char* kCmi5 = "https://w3id.org/xapi/cmi5/context/categories/cmi5";
constexpr const char* kMoveOn = "https://w3id.org/xapi/cmi5/context/categories/moveon";
constexpr const char* kSessionId = "https://w3id.org/xapi/cmi5/context/extensions/sessionid";
constexpr const char* kMastery = "https://w3id.org/xapi/cmi5/context/extensions/masteryscore";

// A JSON request with curl; the answer's JSON, null when there is none.
Json Curl(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"/usr/bin/env", "curl", "--silent", "--show-error"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const ProcessResult result = Subprocess::Run(argv);
    auto parsed = platform::ParseJson(result.out);
    return parsed ? *std::move(parsed) : Json();
}

std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The game's options for a launch address: each query parameter as --name value.
std::vector<std::string> LaunchOptions(const std::string& url) {
    std::vector<std::string> options;
    std::stringstream query(url.substr(url.find('?') + 1));
    std::string pair;
    while (std::getline(query, pair, '&')) {
        const auto equals = pair.find('=');
        options.push_back("--" + pair.substr(0, equals));
        options.push_back(Decoded(pair.substr(equals + 1)));
    }
    return options;
}

bool HasCategory(const Json& statement, const char* id) {
    const Json* context = statement.Find("context");
    const Json* activities = context ? context->Find("contextActivities") : nullptr;
    const Json* categories = activities ? activities->Find("category") : nullptr;
    if (!categories) return false;
    for (const Json& category : categories->AsArray())
        if (category.Find("id") && category.Find("id")->AsString() == id) return true;
    return false;
}

std::string Verb(const Json& statement) {
    const std::string id = statement.Find("verb")->Find("id")->AsString();
    return id.substr(id.rfind('/') + 1);
}

class Cmi5Launch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(store.ready()) << store.errors();
        lms = std::make_unique<e2e_node::NodeLms>(store.endpoint());
        ASSERT_TRUE(lms->ready());
    }
    // The bot's run (seed 3) as the LMS launches the game, with the data folder and log on `device`.
    static ProcessResult PlayLaunched(const testing_support::TemporaryFolder& device, const char* accuracy,
                                      const std::vector<std::string>& launch) {
        std::vector<std::string> argv = {INSPECTION_GAME,
                                         "--assets",
                                         BRELVOX_ASSETS_DIR,
                                         "--null-renderer",
                                         "--no-splash",
                                         "--dt",
                                         "0.0166667",
                                         "--seed",
                                         "3",
                                         "--autoplay",
                                         "--accuracy",
                                         accuracy,
                                         "--data-dir",
                                         device.path().string(),
                                         "--log-file",
                                         (device / "game.log").string()};
        argv.insert(argv.end(), launch.begin(), launch.end());
        return Subprocess::Run(argv, {}, {}, std::chrono::seconds(180));
    }
    // The statements of the registration in the store, in the order they were stored.
    std::vector<Json> Stored(const std::string& registration) {
        const Json listed =
            Curl({"-u", "any:any", "-H", "X-Experience-API-Version: 1.0.3",
                  store.endpoint() + "/statements?ascending=true&limit=1000&registration=" + registration});
        std::vector<Json> statements;
        if (const Json* list = listed.Find("statements"))
            for (const Json& statement : list->AsArray())
                statements.push_back(statement);
        return statements;
    }

    e2e_node::NodeStore store;
    std::unique_ptr<e2e_node::NodeLms> lms;
};

struct Case {
    const char* name;
    const char* accuracy;
    double masteryScore;
    const char* judged;  // "passed" or "failed"
};

class Cmi5Runs : public Cmi5Launch, public ::testing::WithParamInterface<Case> {};

TEST_P(Cmi5Runs, FollowTheRulesOfAnAssignableUnitsStatements) {
    const Case c = GetParam();
    const Json launched =
        Curl({"-X", "POST", "-d",
              R"({"au": "index.html", "masteryScore": )" + std::to_string(c.masteryScore) + "}",
              lms->baseUrl() + "/launch"});
    ASSERT_TRUE(launched.Find("url")) << launched.Dump();
    const std::string registration = launched.Find("registration")->AsString();
    const std::string sessionId = launched.Find("sessionId")->AsString();
    const Json& actor = *launched.Find("actor");

    testing_support::TemporaryFolder device;
    const ProcessResult run =
        PlayLaunched(device, c.accuracy, LaunchOptions(launched.Find("url")->AsString()));
    const std::string log = ReadFile(device / "game.log");
    ASSERT_EQ(run.exitCode, 0) << log;
    EXPECT_NE(log.find("Back to the LMS at " + lms->baseUrl() + "/returned?registration=" + registration),
              std::string::npos)
        << log;

    const std::vector<Json> statements = Stored(registration);
    ASSERT_GE(statements.size(), 5u);
    std::vector<std::string> defined;
    int allowed = 0;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Json& statement = statements[i];
        SCOPED_TRACE("statement " + std::to_string(i) + ": " + statement.Dump());
        EXPECT_EQ(statement.Find("actor")->Find("account")->Dump(), actor.Find("account")->Dump());
        EXPECT_EQ(statement.Find("context")->Find("registration")->AsString(), registration);
        const Json* extensions = statement.Find("context")->Find("extensions");
        ASSERT_TRUE(extensions && extensions->Find(kSessionId));
        EXPECT_EQ(extensions->Find(kSessionId)->AsString(), sessionId);
        if (HasCategory(statement, kCmi5)) {
            defined.push_back(Verb(statement));
            EXPECT_EQ(statement.Find("object")->Find("id")->AsString(),
                      "https://orvannegames.com/xapi/pzr/cmi5/inspection-game");
            const std::string verb = Verb(statement);
            EXPECT_EQ(HasCategory(statement, kMoveOn),
                      verb == "passed" || verb == "failed" || verb == "completed");
            if (verb == "passed" || verb == "failed") {
                const double scaled = statement.Find("result")->Find("score")->Find("scaled")->AsDouble();
                EXPECT_EQ(verb == "passed", scaled >= c.masteryScore);
                EXPECT_DOUBLE_EQ(extensions->Find(kMastery)->AsDouble(), c.masteryScore);
            }
        } else {
            allowed += 1;
            // The game's own, between initialized and terminated, each naming the run it belongs to.
            EXPECT_TRUE(extensions->Find("https://orvannegames.com/xapi/pzr/extensions/run"));
        }
    }
    // The LMS's launched, then initialized first of the game's, its judgement and completion, terminated
    // last.
    EXPECT_EQ(defined,
              (std::vector<std::string>{"launched", "initialized", c.judged, "completed", "terminated"}));
    EXPECT_EQ(Verb(statements[1]), "initialized");
    EXPECT_EQ(Verb(statements.back()), "terminated");
    EXPECT_GT(allowed, 2);

    // Under cmi5 nothing secret is kept: the session's token is in no file of the device's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string text = ReadFile(entry.path());
        EXPECT_EQ(text.find("Basic "), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(device / "credentials.sealed"));
}

INSTANTIATE_TEST_SUITE_P(Launches, Cmi5Runs,
                         ::testing::Values(Case{"WonAboveTheMasteryScore", "1", 0.8, "passed"},
                                           Case{"FailedBelowIt", "0", 0.8, "failed"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Cmi5Launch, ATokenIsGivenOnceAndALaunchWithoutOneSendsNothing) {
    const Json launched = Curl({"-X", "POST", "-d", R"({"au": "index.html"})", lms->baseUrl() + "/launch"});
    ASSERT_TRUE(launched.Find("url"));
    const std::string registration = launched.Find("registration")->AsString();
    auto options = LaunchOptions(launched.Find("url")->AsString());
    // Someone took the token first: the game's fetch is refused and it says so.
    std::string fetch;
    for (std::size_t i = 0; i + 1 < options.size(); ++i)
        if (options[i] == "--fetch") fetch = options[i + 1];
    ASSERT_TRUE(Curl({"-X", "POST", fetch}).Find("auth-token"));
    testing_support::TemporaryFolder device;
    const ProcessResult run = PlayLaunched(device, "0", options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(ReadFile(device / "game.log")
                  .find("The cmi5 launch cannot go on: the fetch address gave no session token"),
              std::string::npos);
    // Only the LMS's own launched statement.
    EXPECT_EQ(Stored(registration).size(), 1u);
}

// The web build as an LMS launches it: the LMS stand-in imports the site's cmi5.xml, Chromium opens the
// launch address, the page hands the parameters to the game, which plays and goes back to the returnURL.
TEST_F(Cmi5Launch, TheWebBuildLaunchedFromTheLmsPlaysItsRunAndGoesBack) {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(WEB_SITE_DIR) / "index.html"))
        << "the site is built by bash scripts/build-web (bash scripts/test does so first)";
    const auto shots = std::filesystem::path(::testing::TempDir()) / "cmi5-shots";
    const ProcessResult page = e2e_node::RunNodeScript(
        "cmi5-page.js", {WEB_SITE_DIR, WEB_SERVE_SCRIPT, store.endpoint(), shots.string()},
        std::chrono::seconds(300));
    ASSERT_EQ(page.exitCode, 0) << page.err;
    const auto seen = platform::ParseJson(page.out);
    ASSERT_TRUE(seen && seen->isObject()) << page.out;
    EXPECT_TRUE(seen->Find("returned")->AsBool()) << page.out;
    EXPECT_EQ(seen->Find("problems")->Dump(), "[]");
    const Json& launch = *seen->Find("launch");
    const std::string registration = launch.Find("registration")->AsString();
    ASSERT_EQ(seen->Find("returns")->size(), 1u);
    EXPECT_EQ((*seen->Find("returns"))[0].Find("registration")->AsString(), registration);
    // The token lived in the page's memory only.
    const std::string token = (*seen->Find("returns"))[0].Find("token")->AsString();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(seen->Find("kept")->AsString().find(token), std::string::npos);

    std::vector<std::string> defined;
    const Json& statements = *seen->Find("statements");
    for (const Json& statement : statements.AsArray()) {
        EXPECT_EQ(statement.Find("context")->Find("registration")->AsString(), registration);
        if (HasCategory(statement, kCmi5)) defined.push_back(Verb(statement));
    }
    // A won run against the course's mastery score of 0.8.
    EXPECT_EQ(defined,
              (std::vector<std::string>{"launched", "initialized", "passed", "completed", "terminated"}));
    ASSERT_GT(statements.size(), 20u);
    EXPECT_EQ(Verb(statements[statements.size() - 1]), "terminated");
    EXPECT_TRUE(std::filesystem::exists(shots / "cmi5-launch-playing.png"));
}

}  // namespace
