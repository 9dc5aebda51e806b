#include "platform/data/Hex.h"
#include "platform/runtime/LogCapture.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/EncryptedFileCredentialStore.h"
#include "platform/storage/SecretBox.h"
#include "platform/storage/Uuid.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

class EncryptedFileCredentialStoreTest : public ::testing::Test {
  protected:
    Log log{Log::Console::None};
    LogCapture capture{log};
    TemporaryFolder folder;
    DataFiles files{folder.path()};
};

TEST_F(EncryptedFileCredentialStoreTest, SecretsSurviveAReopenAndNeverLieInPlainText) {
    const std::string token = "f7ec878f5af891e50eab48275a9b2e2b";
    {
        EncryptedFileCredentialStore store(files, log);
        EXPECT_EQ(store.Get("accessToken"), std::nullopt);
        ASSERT_TRUE(store.Set("accessToken", token));
        ASSERT_TRUE(store.Set("refreshToken", "r-token"));
        ASSERT_TRUE(store.Remove("refreshToken"));
    }
    EncryptedFileCredentialStore reopened(files, log);
    EXPECT_EQ(reopened.Get("accessToken"), token);
    EXPECT_EQ(reopened.Get("refreshToken"), std::nullopt);
    EXPECT_EQ(folder.Read("credentials.sealed").find(token), std::string::npos);
    EXPECT_EQ(folder.Read("credentials.sealed").find("accessToken"), std::string::npos);
    for (const char* name : {"credentials.sealed", "credentials.key"}) {
        struct stat info {};
        ::stat((folder / name).c_str(), &info);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(EncryptedFileCredentialStoreTest, ATamperedFileIsSetAsideAndTheStoreStartsAfresh) {
    {
        EncryptedFileCredentialStore store(files, log);
        ASSERT_TRUE(store.Set("accessToken", "secret"));
    }
    std::string sealed = folder.Read("credentials.sealed");
    sealed[sealed.size() / 2] ^= 0x01;
    folder.Write("credentials.sealed", sealed);

    EncryptedFileCredentialStore reopened(files, log);
    EXPECT_EQ(reopened.Get("accessToken"), std::nullopt);
    EXPECT_EQ(folder.Read("credentials.sealed.unreadable"), sealed);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
    ASSERT_TRUE(reopened.Set("accessToken", "fresh"));
    EXPECT_EQ(EncryptedFileCredentialStore(files, log).Get("accessToken"), "fresh");
}

// A FIFO, a link or a huge file in place of either file neither hangs nor exhausts the store: it is set
// aside with an error, and the store starts afresh.
TEST_F(EncryptedFileCredentialStoreTest, AnythingButARegularFileIsSetAsideNotOpened) {
    TemporaryFolder elsewhere;
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> kinds{
        {"a FIFO",
         [](const auto& file) {
             ::mkfifo(file.c_str(), 0600);
         }},
        {"a link to /dev/zero",
         [](const auto& file) {
             std::filesystem::create_symlink("/dev/zero", file);
         }},
        {"a link to a FIFO",
         [&](const auto& file) {
             ::mkfifo((elsewhere / "fifo").c_str(), 0600);
             std::filesystem::create_symlink(elsewhere / "fifo", file);
         }},
        {"a huge file",
         [](const auto& file) {
             std::ofstream{file};
             std::filesystem::resize_file(file, 2ull << 30);
         }},
    };
    for (const char* name : {"credentials.key", "credentials.sealed"}) {
        for (const auto& [kind, make] : kinds) {
            std::filesystem::remove_all(folder.path());
            std::filesystem::remove_all(elsewhere.path());
            std::filesystem::create_directory(folder.path());
            std::filesystem::create_directory(elsewhere.path());
            capture.Clear();
            make(folder / name);
            ::alarm(10);
            EncryptedFileCredentialStore store(files, log);
            ::alarm(0);
            EXPECT_EQ(store.Get("accessToken"), std::nullopt) << name << ", " << kind;
            const auto errors = capture.Texts(LogLevel::Error);
            ASSERT_FALSE(errors.empty()) << name << ", " << kind;
            EXPECT_NE(errors[0].find("The protected credentials' " + std::string(name) + " in " +
                                     folder.path().string() + " was set aside as " + name + ".unreadable: "),
                      std::string::npos)
                << errors[0];
            EXPECT_TRUE(store.Set("accessToken", "fresh")) << name << ", " << kind;
            EXPECT_EQ(EncryptedFileCredentialStore(files, log).Get("accessToken"), "fresh")
                << name << ", " << kind;
        }
    }
}

// A write a kill cut off after the new file was whole but before it took its name is finished; one cut
// short is removed and the old file stays.
TEST_F(EncryptedFileCredentialStoreTest, AWholeFileLeftUnderItsTemporaryNameIsFinished) {
    {
        EncryptedFileCredentialStore store(files, log);
        ASSERT_TRUE(store.Set("accessToken", "first"));
    }
    const std::string key = folder.Read("credentials.key");
    const std::string sealed = folder.Read("credentials.sealed");
    std::filesystem::rename(folder / "credentials.key", folder / "credentials.key.tmp-Ab12Cd");
    std::filesystem::rename(folder / "credentials.sealed", folder / "credentials.sealed.tmp-Ab12Cd");
    folder.Write("credentials.sealed.tmp-Zz99Yy", sealed.substr(0, sealed.size() / 2));

    EncryptedFileCredentialStore reopened(files, log);
    EXPECT_EQ(reopened.Get("accessToken"), "first");
    EXPECT_EQ(folder.Read("credentials.key"), key);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
}

TEST(CredentialStoreTest, AutomaticFallsBackToTheEncryptedFileWhenNoSecretServiceAnswers) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string restore = saved ? saved : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    Log log(Log::Console::None);
    LogCapture capture(log);
    TemporaryFolder folder;
    const auto store =
        CredentialStore::Open(CredentialStorageKind::Automatic, DataFiles(folder.path()), "test", log);
    EXPECT_EQ(store->kind(), "encrypted file");
    EXPECT_TRUE(
        capture.ContainsFragment("credentials are kept in an encrypted file in " + folder.path().string()));
    if (saved) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", restore.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST(CredentialStoreTest, StorageKindsReadFromSettings) {
    EXPECT_EQ(CredentialStore::ParseKind("auto"), CredentialStorageKind::Automatic);
    EXPECT_EQ(CredentialStore::ParseKind("secret-service"), CredentialStorageKind::SecretService);
    EXPECT_EQ(CredentialStore::ParseKind("file"), CredentialStorageKind::EncryptedFile);
    EXPECT_EQ(CredentialStore::ParseKind("plain"), std::nullopt);
}

TEST(SecretBoxTest, SealedTextOpensOnlyWithItsKeyAndUnchanged) {
    const std::string key = SecretBox::NewKey();
    const auto sealed = SecretBox::Seal(key, "line one\nline two\n");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(SecretBox::Open(key, *sealed), "line one\nline two\n");
    EXPECT_NE(*SecretBox::Seal(key, "line one\nline two\n"), *sealed);  // a fresh nonce every time
    EXPECT_EQ(SecretBox::Open(SecretBox::NewKey(), *sealed), std::nullopt);
    EXPECT_EQ(SecretBox::Open(key, sealed->substr(0, sealed->size() - 1)), std::nullopt);
    EXPECT_EQ(SecretBox::Seal("short key", "x"), std::nullopt);
    EXPECT_EQ(platform::Hex::Bytes(platform::Hex::Of(key)), key);
    EXPECT_EQ(platform::Hex::Bytes("abc"), std::nullopt);
    EXPECT_EQ(platform::Hex::Bytes("zz"), std::nullopt);
}

TEST(SecretBoxTest, Base64IsTheStandardAlphabetWithPadding) {
    // The test vectors of RFC 4648, and bytes that need the last two characters of the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SecretBox::ToBase64(bytes), text);
}

TEST(UuidTest, IdentifiersAreVersionFourInTheirLowerCaseTextForm) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string uuid = Uuid::NewV4();
        ASSERT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
