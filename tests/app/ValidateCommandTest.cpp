/*
 * Runs the program's validate command and checks its exit code together with what it prints: 0
 * when the content is complete, 1 when problems are found, 2 when the arguments are bad.
 */
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using app_testing::RunProgram;

// The content the project ships holds everything the game expects of it.
TEST(ValidateCommand, FindsNothingWrongWithTheProjectsAssets) {
    const auto run = RunProgram({"validate"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("holds what the game expects"), std::string::npos) << run.output;
}

TEST(ValidateCommand, PrintsEachProblemAndEndsWithOne) {
    app_testing::TempFolder folder;
    // The scene file goes into a subfolder of the fresh folder, so that subfolder is made first.
    std::filesystem::create_directories(folder.File("Scenes"));
    // The scene is readable JSON, but its only object has no components, hence no GameManager.
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Nothing"}]})");
    const auto run = RunProgram({"validate", "--assets", folder.File("").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Scenes/Main.json: holds no GameManager\n"), std::string::npos) << run.output;
}

TEST(ValidateCommand, RefusesBadArgumentsWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"validate", "--assets", "/no/such/folder"}, "--assets: no folder at '/no/such/folder'"},
        {{"validate", "--frames", "3"}, "--frames"},
    };
    // The exit code 2 keeps a bad call apart from content with problems, which ends with 1.
    for (const Case& bad : cases) {
        const auto run = RunProgram(bad.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(bad.message), std::string::npos) << run.output;
    }
}

}  // namespace
