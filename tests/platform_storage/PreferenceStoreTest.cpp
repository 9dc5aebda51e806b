#include "platform/runtime/LogCapture.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    Log log{Log::Console::None};
    LogCapture capture{log};
    TemporaryFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveReopeningTheFile) {
    {
        PreferenceStore store(folder / "preferences.sqlite3", log);
        ASSERT_TRUE(store.persistent());
        store.SetInt("firstInstall", 1);
        store.SetFloat("volume", 0.3f);
        store.SetString("BX_Email", "ann@example.com");
        store.SetString("vx1issueSpotter", "");
    }
    PreferenceStore reopened(folder / "preferences.sqlite3", log);
    EXPECT_EQ(reopened.GetInt("firstInstall"), 1);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.3f);
    EXPECT_EQ(reopened.GetString("BX_Email"), "ann@example.com");
    EXPECT_TRUE(reopened.HasKey("vx1issueSpotter"));
    EXPECT_TRUE(capture.Lines().empty());
}

// The preferences name the player's progress and e-mail address: no other user may read them, nor
// the log and index SQLite keeps beside the file.
TEST_F(PreferenceStoreTest, TheFileAndItsCompanionsArePrivate) {
    const mode_t usual = ::umask(022);  // what most sessions have: new files readable by everyone
    PreferenceStore store(folder / "preferences.sqlite3", log);
    ::umask(usual);
    store.SetString("BX_Email", "ann@example.com");
    for (const char* name : {"preferences.sqlite3", "preferences.sqlite3-wal", "preferences.sqlite3-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST_F(PreferenceStoreTest, MissingKeysAndKeysOfAnotherKindGiveTheFallback) {
    PreferenceStore store({}, log);
    store.SetString("uuid", "abc");
    store.SetInt("count", 7);
    EXPECT_EQ(store.GetInt("uuid", -1), -1);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store.GetInt("missing", 4), 4);
    EXPECT_FALSE(store.HasKey("missing"));
    store.SetInt("uuid", 3);  // a key changes kind when written as another
    EXPECT_EQ(store.GetInt("uuid"), 3);
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataEvenWhenTheyLookLikeSql) {
    PreferenceStore store({}, log);
    const std::string key = "k'); DROP TABLE preferences; --";
    store.SetString(key, "v' OR '1'='1");
    store.SetInt("other", 1);
    EXPECT_EQ(store.GetString(key), "v' OR '1'='1");
    EXPECT_EQ(store.GetInt("other"), 1);
    store.DeleteKey(key);
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_TRUE(store.HasKey("other"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("other"));
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsLoggedAndTheRunGoesOnInMemory) {
    PreferenceStore store(folder / "missing-folder" / "preferences.sqlite3", log);
    EXPECT_FALSE(store.persistent());
    store.SetInt("a", 2);
    EXPECT_EQ(store.GetInt("a"), 2);
    ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.Texts(LogLevel::Error)[0].find("preferences are kept for this run only"),
              std::string::npos);
}

}  // namespace
