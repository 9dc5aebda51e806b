#include "app/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

using app_testing::RunGame;
using app_testing::TempFolder;

namespace {

// A whole run of the game played by the bot, on simulated time, drawing nothing.
app_testing::RunResult PlayRun(const std::string& accuracy, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--null-renderer", "--dt",       "0.0166667",
                                       "--no-splash",     "--seed",     "11",
                                       "--autoplay",      "--accuracy", accuracy};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunGame(arguments, false);
}

bool Says(const app_testing::RunResult& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

TEST(AutoplayRun, AFlawlessPlayerBuildsTheFullHighway) {
    const auto run = PlayRun("1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "MESSAGE full highway built")) << run.output;
    EXPECT_TRUE(Says(run, "Run summary (autoplay at accuracy 1.00): the win ending, full highway built"));
    EXPECT_TRUE(Says(run, "  minigames played: 18 of 18"));
    EXPECT_TRUE(Says(run, "  strikes: 0 of 3"));
    EXPECT_TRUE(Says(run, "  score: 18/18"));
    EXPECT_TRUE(Says(run, "  hint: none (the run was won)"));
    EXPECT_TRUE(Says(run, "Autoplay: the debrief lists 18 minigames")) << run.output;
    // Each kind of scene plays its three phase folders, twice each.
    for (const char* kind : {"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"}) {
        for (int phase = 1; phase <= 3; ++phase) {
            const std::regex played("minigame \\d+ \\(" + std::string(kind) + "_Phase" +
                                    std::to_string(phase) + "\\): found the issue");
            EXPECT_EQ(std::distance(std::sregex_iterator(run.output.begin(), run.output.end(), played),
                                    std::sregex_iterator()),
                      2)
                << kind << " phase " << phase;
        }
    }
    EXPECT_FALSE(Says(run, "ERROR")) << run.output;
}

struct FailingRun {
    const char* language;
    // How the hint for protective equipment begins in that language.
    const char* hint;
};

void PrintTo(const FailingRun& run, std::ostream* out) {
    *out << run.language;
}

class FailingRuns : public ::testing::TestWithParam<FailingRun> {};

TEST_P(FailingRuns, ThreeMissesShowTheFailEndingAndTheHintForTheMostMissedType) {
    const std::string language = GetParam().language;
    const auto run = PlayRun("0", {"--language", language});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "Texts in " + language + " (chosen by --language)")) << run.output;
    EXPECT_TRUE(Says(run, "Run summary (autoplay at accuracy 0.00): the fail ending")) << run.output;
    EXPECT_TRUE(Says(run, "  minigames played: 3 of 18"));
    EXPECT_TRUE(Says(run, "  strikes: 3 of 3"));
    EXPECT_TRUE(Says(run, "  score: 0/18"));
    // The bot opened the debrief from the end screen and found a row for each minigame played.
    EXPECT_TRUE(Says(run, "Autoplay: the debrief lists 3 minigames")) << run.output;
    EXPECT_FALSE(Says(run, "full highway built"));
    // The seed's run misses a plan once and protective equipment twice: the hint is for the latter.
    EXPECT_TRUE(Says(run, "  failures by issue type: Plans 1, PPE 2, Safety 0, TCD 0")) << run.output;
    EXPECT_TRUE(Says(run, std::string("  hint: ") + GetParam().hint)) << run.output;
    EXPECT_FALSE(Says(run, "ERROR")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndSpanish, FailingRuns,
                         ::testing::Values(FailingRun{"en", "Check every person head to toe"},
                                           FailingRun{"es", "Revisa a cada persona"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(AutoplayRun, LeavesAScreenshotOfEachKeyMoment) {
    TempFolder folder;
    // The folder is made when missing.
    const auto shots = folder.File("shots") / "run";
    const auto run = RunGame({"--headless", "--size", "320x180", "--dt", "0.0166667", "--no-splash", "--seed",
                              "4", "--autoplay", "--accuracy", "0", "--autoplay-shots", shots.string()},
                             false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* moment : {"01-start", "02-phase-banner", "03-plan", "04-scene", "05-score-panel",
                               "06-end-screen", "07-debrief", "08-hint"})
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string(moment) + ".png"))) << moment << run.output;
}

TEST(AutoplayRun, AnAccuracyNeedsTheBotAndAValueFromZeroToOne) {
    EXPECT_EQ(RunGame({"--null-renderer", "--accuracy", "0.5"}, false).exitCode, 2);
    EXPECT_EQ(RunGame({"--null-renderer", "--autoplay", "--accuracy", "1.5"}, false).exitCode, 2);
}

// A script given with the bot has the screen first; the bot plays the whole run once it is done.
TEST(AutoplayRun, AScriptGoesFirstAndThenTheBotPlaysTheRun) {
    TempFolder folder;
    const auto script = folder.File("first.script");
    // A minute is longer than the first minigame takes; the call leaves its line in the log.
    std::ofstream(script) << "wait 60\nexpect-active UI/Start/Play\ncall BrelvoxUIManager HideMainButton\n";
    const auto run = PlayRun("1", {"--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "  minigames played: 18 of 18")) << run.output;
    // The script's call, and then the run's start (which puts the shell's button away), come before
    // the first minigame.
    const std::string before = run.output.substr(0, run.output.find("Autoplay: minigame 1 "));
    std::size_t hidden = 0;
    for (std::size_t at = before.find("HideMainButton()"); at != std::string::npos;
         at = before.find("HideMainButton()", at + 1))
        ++hidden;
    EXPECT_EQ(hidden, 2u) << run.output;
}

// A pop-up over START when the bot begins (a script opens it first, as a sign-in or a badge would): the
// bot closes it with its own button and plays the whole run.
struct PopUp {
    const char* name;
    const char* opens;     // the script's call
    const char* closedBy;  // what the bot says it tapped
};

class PopUpOverStart : public ::testing::TestWithParam<PopUp> {};

TEST_P(PopUpOverStart, IsClosedAndTheRunPlayed) {
    TempFolder folder;
    const auto script =
        folder.Write("first.script", std::string("call ") + GetParam().opens + "\nframes 30\n");
    const auto run = PlayRun("1", {"--script", script.string(), "--frames", "40000"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Says(run, "  minigames played: 18 of 18")) << run.output;
    EXPECT_TRUE(Says(run, GetParam().closedBy)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Shell, PopUpOverStart,
    ::testing::Values(PopUp{"SignInPrompt", "BrelvoxUIManager ShowSignInPrompt",
                            "Autoplay: SignInPrompt lies over Play; closing it with NotNow"},
                      PopUp{"LockedPrompt", "BrelvoxUIManager ShowLockedWarningPrompt",
                            "Autoplay: LockedPrompt lies over Play; closing it with Dismiss"},
                      PopUp{"LocationServicesOff", "BrelvoxUIManager ShowLocationServicesOffWindow",
                            "Autoplay: LocationServicesOff lies over Play; closing it with Dismiss"},
                      PopUp{"CertificateBox", "BrelvoxUIManager ShowEmailCertificateChickenbox",
                            "Autoplay: CertificateBox lies over Play; closing it with Cancel"},
                      PopUp{"BadgeEarned", "BrelvoxUIManager ShowOfflineBronzeBadge",
                            "Autoplay: a badge shows: Issue Spotter"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that gets nowhere ends by itself, with exit 1 and the screen it stalled on, even when the game
// stands paused (its game time stopped): here the game was paused on the start screen, where the bot
// has nothing to tap.
TEST(AutoplayRun, AStalledRunEndsWithTheScreenItStalledOn) {
    TempFolder folder;
    const auto script = folder.Write("pause.script", "call GameManager PauseButton_OnTap\nframes 30\n");
    const auto run = PlayRun("1", {"--script", script.string(), "--frames", "40000"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(
        Says(run, "ERROR Autoplay: the run has stalled on the start screen: nothing has changed for 120 s"))
        << run.output;
    EXPECT_TRUE(Says(run, "The autoplay run stalled on the start screen")) << run.output;
}

}  // namespace
