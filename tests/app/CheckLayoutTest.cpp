// inspection-game check-layout: the real program plays its runs and names what a player could not read
// or tap, screen by screen.

#include "app/RunProgram.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using app_testing::RunProgram;
using app_testing::TempFolder;
using testing_support::ReadFile;

namespace {

// The project's assets with one text of the main scene changed (found there once).
std::filesystem::path AssetsWith(const TempFolder& folder, const std::string& from, const std::string& to) {
    const std::filesystem::path copy = folder.File("assets");
    std::filesystem::copy(BRELVOX_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path main = copy / "Scenes/Main.json";
    std::string text = ReadFile(main);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is there twice";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(main, std::ios::binary) << text;
    return copy;
}

struct Fault {
    const char* name;
    const char* from;
    const char* to;
    const char* line;  // the start of the line the check prints for it
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class CheckLayoutFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckLayoutFaults, AreNamedWithTheirScreenAndElement) {
    const Fault& fault = GetParam();
    TempFolder folder;
    const auto assets = AssetsWith(folder, fault.from, fault.to);
    const auto run =
        RunProgram({"check-layout", "--size", "1280x720", "--language", "en", "--assets", assets.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(fault.line), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    OnTheStartScreen, CheckLayoutFaults,
    ::testing::Values(
        // The credits button made 40 units tall: 4.5 mm on a 6.5-inch phone of 1280 x 720 pixels.
        Fault{"ASmallTapTarget", R"("sizeDelta": [260, 100])", R"("sizeDelta": [260, 40])",
              "start screen: UI/Start/Credits: tap target 4.5 mm across, under 9.0 mm on a 6.5-inch phone "
              "(1280x720, en, won run)"},
        // The subtitle given a box narrower than its text.
        Fault{"AClippedLabel", R"("sizeDelta": [1100, 50])", R"("sizeDelta": [300, 50])",
              "start screen: UI/Start/Subtitle: text clipped: "}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The landscape screens the game is made for (1280x720, 1920x1080, 2400x1080, 2532x1170), in every
// language, through a won and a failed run each.
TEST(CheckLayout, FindsNothingOnTheScreensTheGameIsMadeFor) {
    const auto run = RunProgram({"check-layout"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("16 runs looked at, 0 layout problems"), std::string::npos) << run.output;
}

TEST(CheckLayout, RefusesBadArguments) {
    EXPECT_EQ(RunProgram({"check-layout", "--size", "12x"}).exitCode, 2);
    EXPECT_EQ(RunProgram({"check-layout", "--language", "fr"}).exitCode, 2);
}

}  // namespace
