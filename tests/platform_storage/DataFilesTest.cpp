#include "platform/runtime/LogCapture.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/DataFolder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

// Larger than any file these tests write.
constexpr std::uint64_t kLimit = 4u << 20;

int ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return static_cast<int>(info.st_mode & 0777);
}

class DataFilesTest : public ::testing::Test {
  protected:
    TemporaryFolder folder;
    DataFiles files{folder.path()};
};

TEST_F(DataFilesTest, CreateAppendReadAndOverwriteKeepPrivateFiles) {
    EXPECT_FALSE(files.Exists("request-cache.json"));
    ASSERT_TRUE(files.Create("request-cache.json"));
    EXPECT_TRUE(files.Exists("request-cache.json"));
    EXPECT_EQ(files.ReadAll("request-cache.json", kLimit), "");
    ASSERT_TRUE(files.Append("request-cache.json", "a\n"));
    ASSERT_TRUE(files.Append("request-cache.json", "b\n"));
    ASSERT_TRUE(files.Create("request-cache.json"));  // an existing file stays as it is
    EXPECT_EQ(files.ReadAll("request-cache.json", kLimit), "a\nb\n");
    ASSERT_TRUE(files.Overwrite("request-cache.json", "c\n"));
    EXPECT_EQ(files.ReadAll("request-cache.json", kLimit), "c\n");
    EXPECT_EQ(ModeOf(files.PathOf("request-cache.json")), 0600);
    // Nothing of the replacement is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(DataFilesTest, NamesListsTheMatchingFilesInByteOrder) {
    for (const char* name :
         {"run-2.json", "run-1.json", "run-3.json.tmp-ab12cd", "delivered.json", "run-.json"})
        ASSERT_TRUE(files.Overwrite(name, "[]"));
    std::filesystem::create_directory(folder / "run-9.json");
    EXPECT_EQ(files.Names("run-", ".json"),
              (std::vector<std::string>{"run-.json", "run-1.json", "run-2.json"}));
    EXPECT_EQ(files.Names("none-", ".json"), std::vector<std::string>{});
    EXPECT_FALSE(DataFiles().Names("run-", ".json"));
}

TEST_F(DataFilesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    for (const char* name : {"", ".", "..", "../escape", "a/b", "/etc/passwd"}) {
        const auto written = files.Overwrite(name, "x");
        ASSERT_FALSE(written) << name;
        EXPECT_FALSE(written.error().message().empty()) << name;
        EXPECT_FALSE(files.ReadAll(name, kLimit)) << name;
        EXPECT_FALSE(files.Exists(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape"));
}

TEST_F(DataFilesTest, WithoutAFolderEveryCallFailsWithAReason) {
    DataFiles none;
    const auto appended = none.Append("a", "b");
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error().message(), "no data folder is open");
    EXPECT_FALSE(none.ReadAll("a", kLimit));
}

TEST_F(DataFilesTest, SetAsideKeepsEveryUnreadableCopy) {
    ASSERT_TRUE(files.Overwrite("credentials.sealed", "one"));
    EXPECT_EQ(files.SetAside("credentials.sealed"), "credentials.sealed.unreadable");
    ASSERT_TRUE(files.Overwrite("credentials.sealed", "two"));
    EXPECT_EQ(files.SetAside("credentials.sealed"), "credentials.sealed.unreadable-2");
    EXPECT_EQ(files.ReadAll("credentials.sealed.unreadable", kLimit), "one");
    EXPECT_EQ(files.ReadAll("credentials.sealed.unreadable-2", kLimit), "two");
    EXPECT_FALSE(files.Exists("credentials.sealed"));
}

// A process killed at any moment of an overwrite leaves the old content or the new, whole.
TEST_F(DataFilesTest, AnOverwriteKilledMidwayLeavesOneWholeVersion) {
    const std::string first(1 << 20, 'a');
    const std::string second(1 << 20, 'b');
    ASSERT_TRUE(files.Overwrite("state", first));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                (void)files.Overwrite("state", i % 2 == 0 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto content = files.ReadAll("state", kLimit);
        ASSERT_TRUE(content);
        EXPECT_TRUE(*content == first || *content == second) << "round " << round << ": " << content->size();
    }
}

TEST(DataFolderTest, TheChosenFolderWinsAndIsMadePrivate) {
    Log log(Log::Console::None);
    LogCapture capture(log);
    TemporaryFolder root;
    const auto chosen = root / "data";
    EXPECT_EQ(DataFolder::Resolve(chosen.string(), "inspection-game"), chosen);
    ASSERT_TRUE(DataFolder::Prepare(chosen, log));
    EXPECT_EQ(ModeOf(chosen), 0700);
    EXPECT_TRUE(capture.Lines().empty());
}

// A folder or file that others could open, however it came to be so, is made private with a warning.
TEST(DataFolderTest, AFolderAndFilesOpenToOthersAreMadePrivate) {
    Log log(Log::Console::None);
    LogCapture capture(log);
    TemporaryFolder root;
    root.Write("preferences.sqlite3", "x");
    root.Write("preferences.sqlite3-wal", "x");
    root.Write("credentials.key", "x");
    ::chmod(root.path().c_str(), 0777);
    ::chmod((root / "preferences.sqlite3").c_str(), 0644);
    ::chmod((root / "preferences.sqlite3-wal").c_str(), 0666);
    ::chmod((root / "credentials.key").c_str(), 0600);
    ASSERT_TRUE(DataFolder::Prepare(root.path(), log));
    EXPECT_EQ(ModeOf(root.path()), 0700);
    for (const char* name : {"preferences.sqlite3", "preferences.sqlite3-wal", "credentials.key"})
        EXPECT_EQ(ModeOf(root / name), 0600) << name;
    EXPECT_EQ(capture.Lines().size(), 3u);  // the folder and the two files that were open
    EXPECT_TRUE(
        capture.ContainsFragment("could be entered by other users (mode 0777); it is private now (0700)"));
}

TEST(DataFolderTest, ASharedFolderIsRefused) {
    Log log(Log::Console::None);
    TemporaryFolder shared;  // as /tmp is
    ::chmod(shared.path().c_str(), 01777);
    const auto prepared = DataFolder::Prepare(shared.path(), log);
    ASSERT_FALSE(prepared);
    EXPECT_EQ(prepared.error().message(),
              "the data folder " + shared.path().string() + " is a shared folder; choose one of its own");
    EXPECT_EQ(ModeOf(shared.path()), 0777);
}

TEST(DataFolderTest, WithoutAChoiceTheFolderIsUnderXdgDataHomeOrTheHomeFolder) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string restore = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DataFolder::Resolve("", "inspection-game"), std::filesystem::path("/srv/data/inspection-game"));
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(DataFolder::Resolve("", "inspection-game"),
                  std::filesystem::path(home) / ".local" / "share" / "inspection-game");
    }
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
