#include "app/RunProgram.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using app_testing::RunProgram;
using app_testing::TempFolder;

namespace {

// A whole run played by the bot, offline, in the data folder given.
app_testing::RunResult PlayOffline(const std::filesystem::path& data) {
    return RunProgram({"--headless", "--null-renderer", "--dt", "0.05", "--no-splash", "--autoplay",
                       "--data-dir", data.string()});
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The installation each recorded run names as its actor.
std::set<std::string> Actors(const std::filesystem::path& data) {
    std::set<std::string> actors;
    for (const auto& entry : std::filesystem::directory_iterator(data / "statements")) {
        const auto statements = platform::ParseJson(Bytes(entry.path()));
        if (!statements || !statements->isArray() || statements->size() == 0) continue;
        const platform::Json* actor = (*statements)[0].Find("actor");
        const platform::Json* account = actor ? actor->Find("account") : nullptr;
        const platform::Json* name = account ? account->Find("name") : nullptr;
        actors.insert(name ? name->AsString() : std::string());
    }
    return actors;
}

// Damaged preferences are made anew once, keeping the installation's identifier: runs played before
// and after the damage are the same installation's, and the next start finds the store sound.
TEST(DamagedPreferences, KeepTheInstallationOfEveryRun) {
    TempFolder folder;
    const auto data = folder.File("data");
    ASSERT_EQ(PlayOffline(data).exitCode, 0);
    const auto preferences = data / "preferences.sqlite3";
    std::filesystem::resize_file(preferences, std::filesystem::file_size(preferences) - 4096);

    const auto rebuilt = PlayOffline(data);
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.output;
    EXPECT_NE(
        rebuilt.output.find("; they are set aside as preferences.sqlite3.unreadable and made anew, keeping "),
        std::string::npos)
        << rebuilt.output;
    const auto again = PlayOffline(data);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("cannot be used"), std::string::npos) << again.output;

    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "statements"), {}), 3);
    const std::set<std::string> actors = Actors(data);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_FALSE(actors.begin()->empty());
}

}  // namespace
