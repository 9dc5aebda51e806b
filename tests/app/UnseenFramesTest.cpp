#include "app/RunProgram.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using app_testing::RunGame;
using app_testing::TempFolder;
using testing_support::ReadFile;

namespace {

// What a run said, without what differs between two runs of the same frames: where it wrote, the
// device identity of its fresh data folder and how long it took.
std::string Told(std::string output, const TempFolder& folder) {
    output = std::regex_replace(output, std::regex(folder.File("").string() + "[a-z]+"), "FOLDER");
    output = std::regex_replace(
        output, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"), "DEVICE");
    return std::regex_replace(output, std::regex("in [0-9.]+ s of real time"), "in some real time");
}

class UnseenFrames : public ::testing::TestWithParam<const char*> {};

// Offscreen, only the frame a screenshot is taken of is drawn; the frames before it go through the same
// passes without touching a pixel. Whatever that skips must leave the run and its last frame exactly as
// a run that draws every frame leaves them.
TEST_P(UnseenFrames, LeaveTheSameScreenshotAndTheSameRunAsDrawnFrames) {
    TempFolder folder;
    const auto run = [&](const std::string& name, std::vector<std::string> more) {
        std::vector<std::string> arguments{
            "--scene", GetParam(), "--frames",     "90",
            "--seed",  "4",        "--screenshot", folder.File(name + ".png").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunGame(arguments);
    };
    const auto drawn = run("drawn", {"--draw-every-frame"});
    const auto unseen = run("unseen", {});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
    ASSERT_EQ(unseen.exitCode, 0) << unseen.output;
    const std::string drawnShot = ReadFile(folder.File("drawn.png"));
    ASSERT_FALSE(drawnShot.empty());
    EXPECT_TRUE(drawnShot == ReadFile(folder.File("unseen.png"))) << "the screenshots differ";
    EXPECT_EQ(Told(unseen.output, folder), Told(drawn.output, folder));
}

INSTANTIATE_TEST_SUITE_P(Scenes, UnseenFrames, ::testing::Values("Gallery", "Main"));

}  // namespace
