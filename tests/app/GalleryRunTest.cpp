#include "app/RunProgram.h"
#include "platform/assets/Texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using app_testing::RunGame;
using app_testing::TempFolder;

namespace {

std::shared_ptr<platform::Texture> ReadImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::Texture::Decode(file.string(), bytes).value_or(nullptr);
}

std::size_t DistinctColours(const platform::Texture& image) {
    std::set<std::uint32_t> colours;
    const auto& p = image.pixels();
    for (std::size_t i = 0; i + 3 < p.size(); i += 4 * 7)
        colours.insert((p[i] << 16) | (p[i + 1] << 8) | p[i + 2]);
    return colours.size();
}

TEST(GalleryRun, HeadlessRunWritesAScreenshotOfTheGalleryAndASummary) {
    TempFolder folder;
    const auto shot = folder.File("gallery.png");
    const auto result = RunGame({"--scene", "Gallery", "--frames", "20", "--screenshot", shot.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto image = ReadImage(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    EXPECT_GT(DistinctColours(*image), 100u);
    EXPECT_NE(result.output.find("MESSAGE Screenshot written to " + shot.string() + " (1280x720)"),
              std::string::npos);
    EXPECT_NE(result.output.find("MESSAGE Ran 20 frames of the scene 'Gallery': 1.00 s of game time"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("ERROR"), std::string::npos) << result.output;
}

TEST(GalleryRun, SizeSetsTheDrawingSurfaceAndTheSplashCoversTheStart) {
    TempFolder folder;
    const auto shot = folder.File("small.png");
    const auto result = RunGame({"--scene", "Gallery", "--headless", "--dt", "0.05", "--size", "640x480",
                                 "--frames", "3", "--screenshot", shot.string()},
                                false);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto image = ReadImage(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 640);
    EXPECT_EQ(image->height(), 480);
    // The splash shows one colour with a title on it.
    EXPECT_LT(DistinctColours(*image), 100u);
}

TEST(GalleryRun, TheLogFileGetsEveryLineAsLevelAndText) {
    TempFolder folder;
    const auto log = folder.File("run.log");
    const auto result = RunGame({"--scene", "Gallery", "--frames", "2", "--log-file", log.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("MESSAGE Ran 2 frames of the scene 'Gallery'"), std::string::npos) << text;
}

TEST(GalleryRun, WithoutADisplayAWindowedRunDrawsOffscreenAndStopsByItself) {
    const auto result = RunGame({"--scene", "Gallery", "--dt", "0.1"}, false);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(
                  "WARNING No window (no display to show a window on): drawing offscreen instead, for "
                  "10.00 s"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("frames of the scene 'Gallery': 10."), std::string::npos) << result.output;
}

TEST(GalleryRun, TheEngineDemoStillRuns) {
    const auto result = RunGame({"--scene", "Demo"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("of the scene 'Demo'"), std::string::npos) << result.output;
}

TEST(GalleryRun, ASceneThatCannotBeReadEndsTheRunWithStatusOne) {
    TempFolder assets;
    std::filesystem::create_directories(assets.File("Scenes"));
    assets.Write("Scenes/Broken.json", "{\"objects\": [ {\"name\": ");
    const auto result = RunGame({"--assets", assets.File("").string(), "--scene", "Broken", "--frames", "5"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("ERROR Scene 'Broken' cannot be loaded"), std::string::npos)
        << result.output;
}

struct BadArguments {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
};

void PrintTo(const BadArguments& arguments, std::ostream* out) {
    *out << arguments.name;
}

class Arguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(Arguments, AreRefusedWithAStatusOfTwoOrAMissingSceneWithOne) {
    const auto result = RunGame(GetParam().arguments, false);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    ::testing::Values(BadArguments{"SizeWithoutHeight", {"--headless", "--size", "12x"}, 2},
                      BadArguments{"PacedWithoutStep", {"--headless", "--paced"}, 2},
                      BadArguments{"NegativeStep", {"--headless", "--dt", "-1"}, 2},
                      BadArguments{"UnknownOption", {"--no-such-option"}, 2},
                      BadArguments{"UnknownLanguage", {"--headless", "--language", "fr"}, 2},
                      BadArguments{
                          "MissingScene", {"--headless", "--frames", "1", "--scene", "NoSuchScene"}, 1}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

}  // namespace
