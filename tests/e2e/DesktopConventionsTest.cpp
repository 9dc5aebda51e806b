// The programs as a desktop user meets them: their versions, the settings and the log in the user's
// folders, and the game installed with `cmake --install`, run from elsewhere.

#include "Subprocess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

using e2e::ProcessResult;
using e2e::Subprocess;
using testing_support::TemporaryFolder;

namespace {

TEST(DesktopConventions, EveryProgramTellsItsVersion) {
    const struct {
        const char* program;
        std::vector<std::string> argv;
        const char* says;
    } cases[] = {
        {"the game", {INSPECTION_GAME, "--version"}, "inspection-game 0.1.0\n"},
        {"the game's content check",
         {INSPECTION_GAME, "validate", "--version"},
         "inspection-game validate 0.1.0\n"},
        {"the console client", {BRELVOX_BINARY, "--version"}, "brelvox 0.1.0\n"},
        {"the stand-in", {STANDIN_BINARY, "--version"}, "standin 0.1.0\n"},
        {"the scene generator", {SCENEGEN_BINARY, "--version"}, "scenegen 0.1.0\n"},
        {"the contact sheet", {CONTACT_SHEET_BINARY, "--version"}, "contact-sheet 0.1.0\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Subprocess::Run(c.argv);
        EXPECT_EQ(result.exitCode, 0) << c.program << ": " << result.err;
        EXPECT_EQ(result.out, c.says) << c.program;
    }
}

class UserFolders : public ::testing::Test {
  protected:
    std::vector<std::string> Environment() const {
        return {"XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_STATE_HOME=" + (home / "state").string(), "XDG_CACHE_HOME=" + (home / "cache").string(),
                "BRELVOX_API_BASE="};
    }
    ProcessResult Game(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {INSPECTION_GAME, "--null-renderer", "--frames", "2",
                                             "--no-splash", "--data-dir", (home / "data").string()});
        return Subprocess::Run(arguments, {}, Environment());
    }
    // Settings the desktop keeps for the game, naming a platform that nothing answers at.
    void KeepSettings() const {
        std::filesystem::create_directories(home / "config" / "inspection-game");
        home.Write("config/inspection-game/settings.json", R"({"apiBase": "http://127.0.0.1:9"})");
    }

    TemporaryFolder home;
};

TEST_F(UserFolders, WithoutSettingsGivenTheGameAndTheClientTakeThoseInTheConfigurationFolder) {
    const ProcessResult offline = Game({});
    EXPECT_NE(offline.out.find("No platform settings: playing offline"), std::string::npos) << offline.out;
    const ProcessResult clientAlone = Subprocess::Run(
        {BRELVOX_BINARY, "--data-dir", (home / "data").string(), "profile"}, {}, Environment());
    EXPECT_EQ(clientAlone.exitCode, 2);
    EXPECT_NE(clientAlone.err.find("no API base address"), std::string::npos) << clientAlone.err;

    KeepSettings();
    const std::string kept = (home / "config" / "inspection-game" / "settings.json").string();
    const ProcessResult online = Game({});
    EXPECT_NE(online.out.find("Deployment settings from " + kept), std::string::npos) << online.out;
    EXPECT_EQ(online.out.find("playing offline"), std::string::npos) << online.out;
    // The client tries the platform those settings name: no answer there, but no missing address.
    const ProcessResult client = Subprocess::Run(
        {BRELVOX_BINARY, "--data-dir", (home / "data").string(), "profile"}, {}, Environment());
    EXPECT_EQ(client.err.find("no API base address"), std::string::npos) << client.err;
    // --settings still wins.
    home.Write("given.json", "{}");
    const ProcessResult given = Game({"--settings", (home / "given.json").string()});
    EXPECT_EQ(given.out.find("Deployment settings from"), std::string::npos) << given.out;
}

// The configuration folder is the program's own: what stands there instead of a settings file (a link,
// even to good settings, or a FIFO that would hang a reader) is passed over with a warning, and the game
// plays offline; the client, given no other address, says it has none.
TEST_F(UserFolders, WhatIsNoRegularFileInTheConfigurationFolderIsPassedOver) {
    const std::filesystem::path kept = home / "config" / "inspection-game" / "settings.json";
    home.Write("elsewhere.json", R"({"apiBase": "http://127.0.0.1:9"})");
    const struct {
        const char* what;
        void (*put)(const std::filesystem::path& kept, const std::filesystem::path& target);
        const char* says;
    } cases[] = {
        {"a link", [](const auto& at, const auto& target) { std::filesystem::create_symlink(target, at); },
         "is a symbolic link, not a regular file"},
        {"a FIFO", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "is a FIFO, not a regular file"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(kept.parent_path());
        std::filesystem::create_directories(kept.parent_path());
        c.put(kept, home / "elsewhere.json");
        const ProcessResult game = Game({});
        EXPECT_EQ(game.exitCode, 0) << c.what << ": " << game.err;
        EXPECT_NE(game.out.find("WARNING The settings in the configuration folder are passed over: " +
                                kept.string() + " " + c.says),
                  std::string::npos)
            << c.what << ": " << game.out;
        EXPECT_NE(game.out.find("No platform settings: playing offline"), std::string::npos) << c.what;
        const ProcessResult client = Subprocess::Run(
            {BRELVOX_BINARY, "--data-dir", (home / "data").string(), "profile"}, {}, Environment());
        EXPECT_EQ(client.exitCode, 2) << c.what;
        EXPECT_NE(client.err.find("no API base address"), std::string::npos) << c.what << ": " << client.err;
    }
}

TEST_F(UserFolders, TheLogGoesToTheStateFolderWhenAskedAndNobodyElseReadsIt) {
    const std::filesystem::path log = home / "state" / "inspection-game" / "inspection-game.log";
    EXPECT_EQ(Game({}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(log));
    const ProcessResult asked = Game({"--log"});
    EXPECT_EQ(asked.exitCode, 0) << asked.err;
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_NE(home.Read("state/inspection-game/inspection-game.log").find("MESSAGE Ran 2 frames"),
              std::string::npos);
    struct stat folder {
    }, file{};
    ASSERT_EQ(::stat(log.parent_path().c_str(), &folder), 0);
    ASSERT_EQ(::stat(log.c_str(), &file), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0077, 0u);
    // One log file at a time.
    EXPECT_EQ(Game({"--log", "--log-file", (home / "other.log").string()}).exitCode, 2);
}

// Installed, the game finds its assets beside it (nothing of the source tree is compiled in), and the
// desktop finds it through its entry and icon.
TEST(DesktopConventions, TheInstalledGameRunsFromAnywhereAndHasAnEntryAndAnIcon) {
    TemporaryFolder prefix;
    const ProcessResult installed =
        Subprocess::Run({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", prefix.path().string()}, {}, {},
                        std::chrono::seconds(120));
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
    TemporaryFolder elsewhere;
    const ProcessResult run = Subprocess::Run(
        {(prefix / "bin/inspection-game").string(), "--headless", "--frames", "1", "--no-splash",
         "--data-dir", (elsewhere / "data").string(), "--screenshot", (elsewhere / "first.png").string()},
        {}, {"XDG_CACHE_HOME=" + (elsewhere / "cache").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(elsewhere / "first.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "bin/brelvox"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/inspection-game.svg"));
    const std::string entry = (prefix / "share/applications/inspection-game.desktop").string();
    const ProcessResult valid = Subprocess::Run({"/usr/bin/desktop-file-validate", entry});
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "");

    // Moved away from its assets, it says where it looked, and how to name them.
    std::filesystem::copy_file(prefix / "bin/inspection-game", elsewhere / "inspection-game");
    const ProcessResult lost = Subprocess::Run({(elsewhere / "inspection-game").string(), "--headless"});
    EXPECT_EQ(lost.exitCode, 2);
    EXPECT_NE(lost.err.find("No assets folder beside the program"), std::string::npos) << lost.err;
    EXPECT_NE(lost.err.find("give one with --assets"), std::string::npos) << lost.err;
}

}  // namespace
