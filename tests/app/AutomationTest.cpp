#include "app/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

using app_testing::RunGame;
using app_testing::TempFolder;

namespace {

struct Script {
    const char* name;
    const char* text;
    int exitCode;
    // A piece of what the program prints: the line an expectation failed on, a log line.
    const char* says;
};

void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

class Automation : public ::testing::TestWithParam<Script> {};

TEST_P(Automation, DrivesTheGalleryTheWayAPlayerWould) {
    const Script script = GetParam();
    TempFolder folder;
    const auto file = folder.Write("run.script", script.text);
    const auto result = RunGame({"--scene", "Gallery", "--script", file.string()});
    EXPECT_EQ(result.exitCode, script.exitCode) << result.output;
    EXPECT_NE(result.output.find(script.says), std::string::npos)
        << "expected to see: " << script.says << "\n"
        << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Automation,
    ::testing::Values(
        Script{"TapsCountAndWhatCoversAButtonTakesTheTap",
               "tap Gallery/Safe/Panels/Widgets/TapButton\n"
               "expect-text Gallery/Safe/Panels/Widgets/TapCount Toques: 1\n"
               "wait-until-log Gallery: TapButton counted 1\n"
               "tap Gallery/Safe/Panels/Widgets/CoveredButton\n"
               "expect-text Gallery/Safe/Panels/Widgets/CoveredCount Toques: 0\n",
               0, "Gallery: TapButton counted 1"},
        Script{"TypedTextAPasswordMaskAndAFieldFoundThroughAComponent",
               "set-text Gallery/Safe/Panels/Widgets/Password contraseña\n"
               "expect-text Gallery/Safe/Panels/Widgets/Password/Text **********\n"
               "expect-text Gallery/Safe/Panels/Widgets/Password contraseña\n"
               "tap Gallery/Safe/Panels/Widgets/SignInButton\n"
               "set-text BrelvoxUIManager emailField ana@obra.es\n"
               "set-text BrelvoxUIManager passwordField contraseña\n"
               "call BrelvoxUIManager LoginButton_OnTap\n"
               "expect-log Login Request: {\"email\": \"ana@obra.es\",\"password\": \"\"}\n",
               0, "Login Request"},
        Script{"DragsMoveTheSlider",
               "drag Gallery/Safe/Panels/Widgets/Volume/Handle 100 0\n"
               "expect-text Gallery/Safe/Panels/Widgets/VolumeValue Volumen: 86 %\n",
               0, "Ran"},
        Script{"TheWorldAndTheToolkitTakeTapsThroughTheirColliders",
               "tap World/Cone\n"
               "wait-until-log Gallery: Cone clicked 2\n"
               "expect-text Gallery/Safe/SiteView/ConeCount Cono: 1\n"
               "tap Gallery/Safe/Panels/Toolkit/ToolkitButton\n"
               "tap Gallery/Safe/Panels/Toolkit/DisabledButton\n"
               "expect-text Gallery/Safe/Panels/Toolkit/ToolkitCount Clics: 1\n",
               0, "Gallery: ToolkitButton counted 1"},
        Script{"LinksAndTheCameraPermission",
               "tap Gallery/Safe/Panels/Widgets/LinkButton\n"
               "expect-log Opening a link to https://example.org\n"
               "tap Gallery/Safe/Panels/Widgets/CameraButton\n"
               "expect-text Gallery/Safe/Panels/Widgets/CameraStatus Verifying camera permission...\n",
               0, "VerifyPermission()"},
        Script{"WaitsFramesAndActiveObjects",
               "# comments and blank lines are skipped\n\n"
               "wait 0.5\n"
               "frames 3\n"
               "wait-until-active Gallery/Safe/Panels/Widgets 1\n"
               "expect-active World/Truck\n"
               "call GalleryCounter Count\n"
               "expect-log Gallery: Cone counted 1\n",
               0, "Ran"},
        Script{"QuitEndsTheRunBeforeLaterLines",
               "quit\n"
               "expect-text Gallery/Safe/Panels/Widgets/TapCount never checked\n",
               0, "Ran 1 frames"},
        Script{"AFailedExpectationNamesItsLine",
               "wait 0.1\n"
               "expect-text Gallery/Safe/Panels/Widgets/TapCount Toques: 5\n",
               1,
               "run.script line 2 (expect-text Gallery/Safe/Panels/Widgets/TapCount Toques: 5): "
               "Gallery/Safe/Panels/Widgets/TapCount "
               "shows 'Toques: 0', not 'Toques: 5'"},
        Script{"AnActiveObjectIsNotInactive", "expect-inactive Gallery/Safe/Panels/Widgets\n", 1,
               "line 1 (expect-inactive Gallery/Safe/Panels/Widgets): Gallery/Safe/Panels/Widgets is active"},
        Script{"AMissingObjectFailsTheWait", "wait-until-active Gallery/Nothing 0.5\n", 1,
               "line 1 (wait-until-active Gallery/Nothing 0.5): Gallery/Nothing did not become active within "
               "0.5 s"},
        Script{"ALogLineThatNeverComes", "wait-until-log Never logged 0.3\n", 1,
               "no log line held 'Never logged' within 0.3 s"},
        Script{"TappingWhatIsNotThere", "tap Gallery/Safe/Panels/Widgets/Nope\n", 1,
               "there is no object at Gallery/Safe/Panels/Widgets/Nope"},
        Script{"CallingAMethodNobodyHas", "call GalleryCounter Explode\n", 1,
               "GalleryCounter has no method Explode"},
        Script{"AnUnknownCommandIsAnUnreadableScript", "wait 1\nfly Gallery\n", 2,
               "run.script:2: unknown command 'fly'"},
        Script{"ABadNumberIsAnUnreadableScript", "frames many\n", 2,
               "run.script:1: frames needs a whole number"},
        Script{"ANumberOutOfRangeIsAnUnreadableScript", "frames 1e30\n", 2,
               "run.script:1: frames needs a whole number from 0 to 10000000"},
        Script{"AMissingArgumentIsAnUnreadableScript", "drag Gallery/Safe/Panels/Widgets 10\n", 2,
               "run.script:1: drag needs an object path and two numbers"}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

TEST(AutomationFiles, AScreenshotCommandWritesTheFrame) {
    TempFolder folder;
    const auto shot = folder.File("step.png");
    const auto file = folder.Write("shot.script", "wait 0.2\nscreenshot " + shot.string() + "\n");
    const auto result = RunGame({"--scene", "Gallery", "--script", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(AutomationFiles, AScriptThatCannotBeReadStopsTheRunWithStatusTwo) {
    TempFolder folder;
    const auto result = RunGame({"--scene", "Gallery", "--script", folder.File("missing.script").string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("missing.script: cannot read the script: no such file"), std::string::npos)
        << result.output;
}

TEST(AutomationFiles, AScriptCutShortByTheFrameLimitFails) {
    TempFolder folder;
    const auto file = folder.Write("long.script", "wait 10\n");
    const auto result = RunGame({"--scene", "Gallery", "--frames", "5", "--script", file.string()});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("did not finish within 5 frames"), std::string::npos) << result.output;
}

}  // namespace
