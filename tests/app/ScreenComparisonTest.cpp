// Screens that must look alike, compared as the player sees them: screenshots of the real program, driven
// by scripts at 1/60 s a frame (seed 1: the first minigame is traffic control, phase 1).

#include "app/RunProgram.h"
#include "platform/assets/Texture.h"
#include "support/GameScripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using app_testing::RunGame;
using app_testing::TempFolder;
using testing_support::kThroughTheIntro;
using testing_support::kToTheSite;

namespace {

// Opens the pause menu. Game time stands still while paused, so what follows counts frames.
constexpr const char* kPause = "tap UI/GameUI/Pause\nframes 60\n";

std::shared_ptr<platform::Texture> ReadShot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = platform::Texture::Decode(file.string(), bytes);
    return image ? *image : nullptr;
}

// How many pixels of two screenshots of one size differ by more than a trace in any channel.
int DifferingPixels(const platform::Texture& a, const platform::Texture& b) {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < a.pixels().size(); i += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(int(a.pixels()[i + channel]) - int(b.pixels()[i + channel])) > 8) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

struct Comparison {
    const char* name;
    // Writes the screenshots "first.png" and "second.png" (in the folder given for {dir}).
    std::string script;
};

void PrintTo(const Comparison& comparison, std::ostream* out) {
    *out << comparison.name;
}

std::string WithFolder(std::string script, const std::filesystem::path& folder) {
    for (std::size_t at = script.find("{dir}"); at != std::string::npos; at = script.find("{dir}"))
        script.replace(at, 5, folder.string());
    return script;
}

class ScreensAlike : public ::testing::TestWithParam<Comparison> {};

TEST_P(ScreensAlike, LookTheSame) {
    TempFolder folder;
    const auto script = folder.Write("run.script", WithFolder(GetParam().script, folder.File("")));
    const auto run = RunGame(
        {"--headless", "--dt", "0.0166667", "--no-splash", "--seed", "1", "--script", script.string()},
        false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto first = ReadShot(folder.File("first.png"));
    const auto second = ReadShot(folder.File("second.png"));
    ASSERT_TRUE(first && second) << run.output;
    ASSERT_EQ(first->width(), second->width());
    ASSERT_EQ(first->height(), second->height());
    EXPECT_EQ(DifferingPixels(*first, *second), 0);
}

// The start screen as a fresh start shows it, once the greeting has gone (8 s): a restart from anywhere
// must leave the same screen, 8 s after the restart.
const std::string kFreshStart = "frames 480\nscreenshot {dir}first.png\nframes 2\n";
const std::string kAfterRestart = "frames 480\nscreenshot {dir}second.png\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, ScreensAlike,
    ::testing::Values(
        Comparison{"RestartFromThePauseMenuOnTheSite", kFreshStart + kThroughTheIntro + kToTheSite + kPause +
                                                           "tap UI/Paused/Restart\n" + kAfterRestart},
        Comparison{
            "RestartFromThePauseMenuOverThePlan",
            kFreshStart + kThroughTheIntro + "wait 3\n" + kPause + "tap UI/Paused/Restart\n" + kAfterRestart},
        Comparison{"RestartFromThePauseMenuOverTheScorePanel",
                   kFreshStart + kThroughTheIntro + kToTheSite +
                       "wait-until-log Failed game with 30\nwait 0.6\n" + kPause + "tap UI/Paused/Restart\n" +
                       kAfterRestart},
        // Three sites run out of time (or take a wrong tap from nobody): the fail ending, then the hint.
        Comparison{"PlayAgainFromTheHintAfterAFailedRun", kFreshStart + kThroughTheIntro +
                                                              "wait-until-log Game Ends 120\n"
                                                              "wait 3\n"
                                                              "tap UI/EndScore/Next\n"
                                                              "wait 2\n"
                                                              "tap UI/Hint/PlayAgain\n" +
                                                              kAfterRestart},
        // A second run's first screens are those of the first run.
        Comparison{"TheIntroOfARunAfterARestart",
                   "frames 480\n" + std::string(kThroughTheIntro) + "frames 60\nscreenshot {dir}first.png\n" +
                       kToTheSite + kPause + "tap UI/Paused/Restart\nframes 480\n" + kThroughTheIntro +
                       "frames 60\nscreenshot {dir}second.png\n"},
        // Paused over the plan or over the site, the player sees the pause menu and nothing of the minigame.
        Comparison{"PausedOverThePlanAndOverTheSite",
                   "frames 480\n" + std::string(kThroughTheIntro) + "wait 3\n" + kPause +
                       "screenshot {dir}first.png\nframes 2\ntap UI/Paused/Resume\nframes 60\n" + kToTheSite +
                       kPause + "screenshot {dir}second.png\n"}),
    [](const ::testing::TestParamInfo<Comparison>& info) { return std::string(info.param.name); });

}  // namespace
