#include "platform/runtime/LogCapture.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

// The preferences a start keeps when the file is made anew.
const std::vector<std::string> kKept{"firstInstall", "uuid", "Language"};
constexpr const char* kUuid = "0b9f0c3e-1111-4222-8333-444455556666";

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What damage or a stranger may leave in place of the store, and what can be kept of it.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& elsewhere)> apply;
    const char* reason;  // a fragment of the line that says why the file is not used
    bool keeps;          // the identifier and the language can still be read
};

const Damage kDamages[] = {
    {"Garbage", [](const auto& file, const auto&) { WriteBytes(file, std::string(12288, '#')); },
     "file is not a database", false},
    {"AFlippedHeader",
     [](const auto& file, const auto&) {
         std::string bytes = Bytes(file);
         bytes[3] ^= 0x20;
         WriteBytes(file, bytes);
     },
     "file is not a database", false},
    {"ASchemaFormatOfNoKnownKind",
     [](const auto& file, const auto&) {
         // The header's schema format number (big-endian at 44) is 4 in every file SQLite writes now.
         std::string bytes = Bytes(file);
         bytes[47] = 9;
         WriteBytes(file, bytes);
     },
     "unsupported file format", false},
    {"AnIndexThatDoesNotMatchItsRows",
     [](const auto& file, const auto&) {
         // The index of the keys (page 3) names "uuid" as "uuie": every page is sound on its own.
         std::string bytes = Bytes(file);
         const std::size_t at = bytes.find("uuid", 2 * 4096);
         ASSERT_NE(at, std::string::npos);
         bytes[at + 3] = 'e';
         WriteBytes(file, bytes);
     },
     "the database is damaged", true},
    {"ItsKeyIndexZeroed",
     [](const auto& file, const auto&) {
         // Page 1 holds the schema, page 2 the rows, page 3 the index of their keys.
         std::string bytes = Bytes(file);
         ASSERT_EQ(bytes.size(), 3u * 4096);
         std::fill(bytes.begin() + 2 * 4096, bytes.end(), '\0');
         WriteBytes(file, bytes);
     },
     "the database is damaged", true},
    {"CutShort",
     [](const auto& file, const auto&) {
         std::string bytes = Bytes(file);
         bytes.resize(2 * 4096);
         WriteBytes(file, bytes);
     },
     "the database is damaged", true},
    {"AFifo",
     [](const auto& file, const auto&) {
         std::filesystem::remove(file);
         ::mkfifo(file.c_str(), 0600);
     },
     "is a FIFO, not a regular file", false},
    {"ALinkToAGoodStore",
     [](const auto& file, const auto& elsewhere) {
         std::filesystem::rename(file, elsewhere / "kept.sqlite3");
         std::filesystem::create_symlink(elsewhere / "kept.sqlite3", file);
     },
     "is a symbolic link, not a regular file", false},
    {"ALinkToDevZero",
     [](const auto& file, const auto&) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink("/dev/zero", file);
     },
     "is a symbolic link, not a regular file", false},
    {"AHugeFile", [](const auto& file, const auto&) { std::filesystem::resize_file(file, 2ull << 30); },
     "more than the 64 MiB such a file may hold", false},
    {"AFifoAsItsLog", [](const auto& file, const auto&) { ::mkfifo((file.string() + "-wal").c_str(), 0600); },
     "preferences.sqlite3-wal is a FIFO, not a regular file", false},
};

class DamagedPreferences : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {
  protected:
    std::filesystem::path file = folder / "preferences.sqlite3";
    TemporaryFolder elsewhere;
};

// Damaged preferences are set aside, never opened when they are not a file of ours, and made anew,
// keeping the installation's identifier and the language where they can be read; from then on the
// store is on disk again, so the next start finds what this one wrote.
TEST_P(DamagedPreferences, AreSetAsideAndMadeAnew) {
    {
        PreferenceStore store(file, log);
        store.SetInt("firstInstall", 1);
        store.SetString("uuid", kUuid);
        store.SetInt("Language", 1);
        store.SetString("BX_Email", "ann@example.com");
    }
    ASSERT_NO_FATAL_FAILURE(GetParam().apply(file, elsewhere.path()));
    capture.Clear();
    {
        ::alarm(10);
        PreferenceStore store(file, log, kKept);
        ::alarm(0);
        EXPECT_TRUE(store.persistent());
        const auto errors = capture.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string start = "The preferences in " + file.string() + " cannot be used (";
        EXPECT_EQ(errors[0].substr(0, start.size()), start) << errors[0];
        EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
        const std::string end = "); they are set aside as preferences.sqlite3.unreadable and made anew" +
                                std::string(GetParam().keeps ? ", keeping firstInstall, uuid, Language" : "");
        EXPECT_TRUE(errors[0].ends_with(end)) << errors[0];
        EXPECT_EQ(store.GetString("uuid"), GetParam().keeps ? kUuid : "");
        EXPECT_EQ(store.GetInt("Language", -1), GetParam().keeps ? 1 : -1);
        EXPECT_FALSE(store.HasKey("BX_Email"));
        store.SetString("written", "after");
    }
    std::error_code ignored;
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::symlink_status(folder / "preferences.sqlite3.unreadable")));
    capture.Clear();
    PreferenceStore reopened(file, log, kKept);
    EXPECT_EQ(reopened.GetString("written"), "after");
    EXPECT_EQ(reopened.GetString("uuid"), GetParam().keeps ? kUuid : "");
    EXPECT_TRUE(capture.Lines().empty());
    // What a link pointed at is left as it was.
    if (std::filesystem::exists(elsewhere / "kept.sqlite3")) {
        EXPECT_EQ(PreferenceStore(elsewhere / "kept.sqlite3", log).GetString("uuid"), kUuid);
    }
}

INSTANTIATE_TEST_SUITE_P(File, DamagedPreferences, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Two programs writing the same preferences at once (two instances of the game, a console command
// beside it): each write waits for the other's, and none is lost.
TEST_F(PreferenceStoreTest, TwoProgramsWritingAtOnceLoseNoWrite) {
    const auto file = folder / "preferences.sqlite3";
    { PreferenceStore made(file, log); }
    constexpr int kWrites = 150;
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log own(Log::Console::None);
            LogCapture errors(own);
            PreferenceStore store(file, own);
            for (int i = 0; i < kWrites; ++i)
                store.SetInt(std::string(prefix) + std::to_string(i), i);
            ::_exit(errors.Texts(LogLevel::Error).empty() ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer logged an error";
    }
    PreferenceStore store(file, log);
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.GetInt(std::string(prefix) + std::to_string(i), -1), i) << prefix << i;
}

}  // namespace
