#include "account/AccountLink.h"
#include "account/CurrentVexler.h"
#include "game/OrderedTapsMinigame.h"
#include "net/DeploymentSettings.h"
#include "net/GenerateUUID.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "record/RecordFixture.h"
#include "score/ScorePanelController.h"
#include "xapi/Iso8601.h"

#include <filesystem>

using namespace platform;
using record_testing::At;
using record_testing::ExpectWellFormedRun;
using record_testing::RecordFixture;

namespace {

// The IRIs a store and a trainer's reports know the game's statements by.
constexpr const char* kPassed = "http://adlnet.gov/expapi/verbs/passed";
constexpr const char* kFailed = "http://adlnet.gov/expapi/verbs/failed";
constexpr const char* kCompleted = "http://adlnet.gov/expapi/verbs/completed";
constexpr const char* kTerminated = "http://adlnet.gov/expapi/verbs/terminated";

class RecordedRun : public RecordFixture {
  protected:
    // The minigames' statements' values at `path`, in order (the run's statement, last, left out).
    std::vector<std::string> MinigameTexts(const Json& run, std::string_view path) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i + 1 < run.size(); ++i)
            texts.push_back(At(run[i], path).AsText());
        return texts;
    }
    const Json& RunStatement(const Json& run) const { return run[run.size() - 1]; }
    // The game's extension `name` under `where` ("result", "context") of a statement; null without it.
    static const Json& Extension(const Json& statement, std::string_view where, std::string_view name) {
        static const Json kNull;
        const Json* found = At(statement, std::string(where) + ".extensions")
                                .Find("https://orvannegames.com/xapi/pzr/extensions/" + std::string(name));
        return found ? *found : kNull;
    }
    std::vector<std::string> MinigameExtensions(const Json& run, std::string_view name) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i + 1 < run.size(); ++i)
            texts.push_back(Extension(run[i], "result", name).AsText());
        return texts;
    }
};

TEST_F(RecordedRun, AWonRunIsEighteenPassedMinigamesAndACompletedRunWithItsScore) {
    ASSERT_NO_FATAL_FAILURE(Play(std::vector<bool>(18, true)));
    const Json run = OnlyRun();
    ASSERT_NO_FATAL_FAILURE(ExpectWellFormedRun(run));
    ASSERT_EQ(run.size(), 19u);

    std::vector<std::string> activities;
    for (const char* phase : {"1", "2", "3"})
        for (int loop = 0; loop < 2; ++loop)
            for (const char* kind : {"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"})
                activities.push_back(std::string("https://orvannegames.com/xapi/pzr/minigames/") + kind +
                                     "/phase-" + phase);
    EXPECT_EQ(MinigameTexts(run, "context.contextActivities.parent.0.id"), activities);
    EXPECT_EQ(At(run, "7.context.contextActivities.parent.0.id").AsString(),
              "https://orvannegames.com/xapi/pzr/minigames/TRENCH/phase-2");
    EXPECT_EQ(MinigameTexts(run, "verb.id"), std::vector<std::string>(18, kPassed));
    EXPECT_EQ(MinigameTexts(run, "result.success"), std::vector<std::string>(18, "true"));
    EXPECT_EQ(At(run, "0.context.contextActivities.parent.0.definition.name").Dump(),
              R"({"en":"Traffic control, phase 1","es":"Control de tráfico, fase 1"})");
    EXPECT_EQ(At(run, "17.context.contextActivities.parent.0.definition.name.es").AsString(),
              "Cimbra de concreto, fase 3");
    // The object is the issue part the game drew, named in both languages; the player tapped it.
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const std::string part = At(run[i], "result.response").AsString();
        ASSERT_TRUE(part == "Part0" || part == "Part1") << part;
        EXPECT_EQ(At(run[i], "object.id").AsString(), activities[i] + "/parts/" + part);
        EXPECT_EQ(At(run[i], "object.definition.type").AsString(),
                  "https://orvannegames.com/xapi/pzr/activity-types/issue-part");
        const std::string name =
            part == "Part0" ? R"({"en":"Guard rail","es":"Barandal"})" : R"({"en":"Hard hat","es":"Casco"})";
        EXPECT_EQ(At(run[i], "object.definition.name").Dump(), name);
        EXPECT_EQ(Extension(run[i], "result", "tapped-part").Dump(), name);
        EXPECT_EQ(Extension(run[i], "result", "paused-seconds").AsDouble(), 0.0);
        EXPECT_FALSE(Extension(run[i], "result", "ad-open").AsBool());
        const std::string rule = Extension(run[i], "context", "rule").AsString();
        EXPECT_TRUE(rule.ends_with(" rule 0") || rule.ends_with(" rule 1")) << rule;
    }
    EXPECT_EQ(At(run, "0.verb.display").Dump(), R"({"en":"passed","es":"aprobó"})");
    EXPECT_EQ(At(run, "0.context.language").AsString(), "en");
    EXPECT_EQ(At(run, "0.context.platform").AsString(), "Linux");
    EXPECT_EQ(Extension(run[6], "context", "phase").AsInt(), 2);
    // The time limit shrinks with the phases: 3 s, then 2.4 s.
    EXPECT_EQ(Extension(run[0], "result", "time-limit").AsString(), "PT3S");
    EXPECT_EQ(Extension(run[6], "result", "time-limit").AsString(), "PT2.4S");
    for (const std::string& type : MinigameExtensions(run, "issue-type"))
        EXPECT_TRUE(type == "Safety" || type == "PPE") << type;
    EXPECT_EQ(MinigameExtensions(run, "fail-type"), std::vector<std::string>(18, ""));

    const Json& whole = RunStatement(run);
    EXPECT_EQ(At(whole, "verb.id").AsString(), kCompleted);
    EXPECT_EQ(At(whole, "result.score").Dump(), R"({"scaled":1,"raw":18,"min":0,"max":18})");
    EXPECT_TRUE(At(whole, "result.success").AsBool());
    EXPECT_TRUE(At(whole, "result.completion").AsBool());
    EXPECT_EQ(At(whole, "object.definition.name").Dump(),
              R"({"en":"Inspection run","es":"Recorrido de inspección"})");
    EXPECT_TRUE(At(whole, "context").Find("contextActivities") == nullptr);

    // Nobody signed in: the installation's identifier on the game's own page, and nothing more.
    const std::string installation = Orvanne::Net::GenerateUUID::GetUUID(engine());
    EXPECT_FALSE(installation.empty());
    const std::string actor =
        R"({"objectType":"Agent","account":{"homePage":"https://orvannegames.com/xapi/pzr","name":")" +
        installation + R"("}})";
    for (std::size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(At(run[i], "actor").Dump(), actor) << "statement " << i;

    // Timestamps in the order things happened, from the start of the run on.
    std::vector<std::string> times;
    for (std::size_t i = 0; i < run.size(); ++i)
        times.push_back(At(run[i], "timestamp").AsString());
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_GT(times.front(), "2024-05-01T08:30:00.000Z");
    EXPECT_EQ(At(whole, "result.duration").AsString(), Iso8601::Duration(recorder().lastRun()->seconds));
    EXPECT_GT(recorder().lastRun()->seconds, 18.0);

    // One file, named by the run's start and registration, and nothing half written beside it.
    const std::string name = "run-20240501T083000Z-" + At(run, "0.context.registration").AsString() + ".json";
    EXPECT_EQ(RunFiles(), std::vector<std::string>{name});
    std::vector<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(data / "statements"))
        present.push_back(entry.path().filename().string());
    EXPECT_EQ(present, std::vector<std::string>{name});
    EXPECT_TRUE(test().log().Contains("The run's record is in " + (data / "statements" / name).string()));
}

TEST_F(RecordedRun, AFailedRunTellsHowEachMinigameWasMissedAndHowLongItTook) {
    game().StartRun();
    ASSERT_TRUE(game().WaitForPlay());
    game().StepSeconds(1);
    game().TapWrongPart();
    game().StepSeconds(2.5);
    ASSERT_TRUE(game().WaitForPlay());
    game().StepSeconds(3.5);  // the timer runs out
    game().StepSeconds(2.5);
    ASSERT_NO_FATAL_FAILURE(PlayOne(false));
    game().StepSeconds(1);

    const Json run = OnlyRun();
    ASSERT_NO_FATAL_FAILURE(ExpectWellFormedRun(run));
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(MinigameTexts(run, "verb.id"), std::vector<std::string>(3, kFailed));
    EXPECT_EQ(MinigameTexts(run, "result.success"), std::vector<std::string>(3, "false"));
    EXPECT_EQ(MinigameExtensions(run, "fail-type"),
              (std::vector<std::string>{"WRONG_BUTTON", "TIMEOUT", "WRONG_BUTTON"}));
    // A wrong tap names the part tapped, which is not the issue part; a time-out names none.
    for (const std::size_t wrong : {0u, 2u}) {
        const std::string tapped = At(run[wrong], "result.response").AsString();
        ASSERT_TRUE(tapped == "Part0" || tapped == "Part1") << tapped;
        EXPECT_FALSE(At(run[wrong], "object.id").AsString().ends_with("/" + tapped));
        EXPECT_EQ(At(Extension(run[wrong], "result", "tapped-part"), "en").AsString(),
                  tapped == "Part0" ? "Guard rail" : "Hard hat");
    }
    EXPECT_EQ(At(run, "1.result.response").AsString(), "");
    EXPECT_TRUE(Extension(run[1], "result", "tapped-part").isNull());
    // The timer started in the frame WaitForPlay ended on; the tap lands at the start of the eleventh
    // frame after it.
    EXPECT_EQ(At(run, "0.result.duration").AsString(), "PT1.1S");
    // A time-out took the whole time limit.
    EXPECT_EQ(At(run, "1.result.duration").AsString(), "PT3S");
    EXPECT_EQ(At(run, "0.verb.display.es").AsString(), "reprobó");

    const Json& whole = RunStatement(run);
    EXPECT_EQ(At(whole, "verb.id").AsString(), kFailed);
    EXPECT_EQ(At(whole, "result.score").Dump(), R"({"scaled":0,"raw":0,"min":0,"max":18})");
    EXPECT_FALSE(At(whole, "result.success").AsBool());
    EXPECT_TRUE(At(whole, "result.completion").AsBool());
    EXPECT_EQ(Extension(whole, "result", "strikes").AsInt(), 3);
    EXPECT_EQ(recorder().lastRun()->ScoreText(), "0/18");
    EXPECT_EQ(recorder().lastRun()->ending, RunEnding::Failed);
}

TEST_F(RecordedRun, APausedMinigameCountsOnlyItsPlayedTimeAndARestartGivesTheRunUp) {
    game().StartRun();
    ASSERT_NO_FATAL_FAILURE(PlayOne(true));
    ASSERT_TRUE(game().WaitForPlay());
    GameManager& manager = game().manager();
    game().StepSeconds(0.5);
    manager.PauseButton_OnTap();
    game().StepSeconds(5);
    manager.PauseButton_OnTap();
    game().StepSeconds(1);  // game time comes back half a second after the unpause
    game().TapIssue();
    game().StepSeconds(0.6);
    game().TapNext();
    ASSERT_TRUE(game().WaitForPlay());
    manager.PauseButton_OnTap();
    game().StepSeconds(1);
    manager.ResetButton_PauseMenu_OnTap();
    game().StepSeconds(2);

    const std::vector<std::string> files = RunFiles();
    ASSERT_EQ(files.size(), 1u);
    const Json first = Statements(files[0]);
    ASSERT_NO_FATAL_FAILURE(ExpectWellFormedRun(first));
    // Two minigames ended; the one in play when the player restarted had no outcome.
    ASSERT_EQ(first.size(), 3u);
    // 0.5 s before the pause, nothing during it, 0.5 s after the game speed came back, and the frame
    // the tap lands in.
    EXPECT_EQ(At(first, "1.result.duration").AsString(), "PT1.1S");
    // The pause: the five seconds the menu was up, and the half second before game time came back.
    EXPECT_EQ(Extension(first[0], "result", "paused-seconds").AsDouble(), 0.0);
    EXPECT_NEAR(Extension(first[1], "result", "paused-seconds").AsDouble(), 5.5, 0.02);
    const Json& givenUp = RunStatement(first);
    EXPECT_EQ(At(givenUp, "verb.id").AsString(), kTerminated);
    EXPECT_EQ(At(givenUp, "verb.display").Dump(), R"({"en":"terminated","es":"terminó"})");
    EXPECT_FALSE(At(givenUp, "result.completion").AsBool());
    EXPECT_TRUE(At(givenUp, "result").Find("success") == nullptr);
    EXPECT_EQ(At(givenUp, "result.score.raw").AsInt(), 2);
    // The run's own duration is real time: the pause is in it.
    EXPECT_GE(recorder().lastRun()->seconds, 5.0);

    // The next run is a registration of its own.
    ASSERT_NO_FATAL_FAILURE(Play({false}));
    manager.PauseButton_OnTap();
    game().StepSeconds(1);
    manager.ResetButton_PauseMenu_OnTap();
    game().StepSeconds(2);
    const std::vector<std::string> both = RunFiles();
    ASSERT_EQ(both.size(), 2u);
    const Json second = Statements(both[0] == files[0] ? both[1] : both[0]);
    ASSERT_NO_FATAL_FAILURE(ExpectWellFormedRun(second));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(At(second, "0.context.registration").AsString(),
              At(first, "0.context.registration").AsString());
    EXPECT_EQ(At(second, "0.verb.id").AsString(), kFailed);
}

TEST_F(RecordedRun, AnAdOverAMinigameIsToldWithTheTimeItHeldTheRun) {
    game().StartRun();
    PlayOne(true);
    ASSERT_TRUE(game().WaitForPlay());
    GameManager& manager = game().manager();
    game().StepSeconds(0.5);
    ASSERT_TRUE(manager.PauseForInterruption());
    game().StepSeconds(3);
    manager.ResumeAfterInterruption();
    game().StepSeconds(1);
    game().TapIssue();
    game().StepSeconds(0.6);
    game().TapNext();
    PlayOne(false);
    manager.PauseButton_OnTap();
    game().StepSeconds(1);
    manager.ResetButton_PauseMenu_OnTap();
    game().StepSeconds(2);

    const Json run = OnlyRun();
    ExpectWellFormedRun(run);
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(MinigameExtensions(run, "ad-open"), (std::vector<std::string>{"false", "true", "false"}));
    // The three seconds the ad was up, and the half second before game time came back.
    EXPECT_NEAR(Extension(run[1], "result", "paused-seconds").AsDouble(), 3.5, 0.02);
    EXPECT_EQ(Extension(run[2], "result", "paused-seconds").AsDouble(), 0.0);
    // The time taken leaves the pause out.
    EXPECT_EQ(At(run, "1.result.duration").AsString(), "PT1.1S");
}

TEST_F(RecordedRun, ARestartBeforeAnyMinigameEndedLeavesNoRecord) {
    game().StartRun();
    ASSERT_TRUE(game().WaitForPlay());
    game().manager().PauseButton_OnTap();
    game().StepSeconds(1);
    game().manager().ResetButton_PauseMenu_OnTap();
    game().StepSeconds(1);
    EXPECT_TRUE(RunFiles().empty());
    EXPECT_EQ(recorder().lastRun(), nullptr);
}

// The signed-in player is the actor by vxid on the platform's home page; the profile's name joins it
// only when the deployment's "recordName" asks for it.
TEST_F(RecordedRun, TheSignedInPlayerIsTheActorByVxidAndByNameOnlyWhenTheSettingsSaySo) {
    struct Case {
        bool recordName;
        std::string actor;
    };
    const Case cases[] = {
        {false,
         R"({"objectType":"Agent","account":{"homePage":"https://profile.example.com","name":"vx0123456789abcdef"}})"},
        {true,
         R"({"objectType":"Agent","name":"Dana Reyes","account":{"homePage":"https://profile.example.com","name":"vx0123456789abcdef"}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recordName ? "recordName on" : "recordName off");
        testing_support::TemporaryFolder folder;
        record_testing::RecordSession start(folder.path());
        Engine& engine = start.engine();
        Orvanne::Brelvox::AccountLink::Install(engine);
        Orvanne::Net::DeploymentSettings settings;
        settings.apiBase = "https://api.example.com";
        settings.profileSite = "https://profile.example.com";
        settings.recordName = test.recordName;
        settings.Apply(engine);
        Orvanne::Net::WebComms::statics(engine).accessToken = "token";
        auto& player = Orvanne::Brelvox::CurrentVexler::statics(engine);
        player.vxid = "vx0123456789abcdef";
        player.emailAddr = "dana@example.com";
        player.firstName = "Dana";
        player.lastName = "Reyes";

        ASSERT_NO_FATAL_FAILURE(start.Play({false, false, false}));
        start.game().StepSeconds(1);
        const std::vector<std::string> files = start.RunFiles();
        ASSERT_EQ(files.size(), 1u);
        const Json run = start.Statements(files[0]);
        ASSERT_NO_FATAL_FAILURE(ExpectWellFormedRun(run));
        for (std::size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ(At(run[i], "actor").Dump(), test.actor) << "statement " << i;
        // Never the e-mail address, and the name only when asked for.
        const std::string text = run.Dump();
        EXPECT_EQ(text.find("dana@example.com"), std::string::npos);
        EXPECT_EQ(text.find("Reyes") != std::string::npos, test.recordName);
    }
}

}  // namespace
