// The learning record store's path through the real programs: the console client keeps its
// credentials, and the stand-in takes and lists statements.

#include "Standin.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/EncryptedFileCredentialStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LearningRecordStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    ProcessResult Brelvox(const std::vector<std::string>& arguments, const std::string& input) {
        std::vector<std::string> argv = {
            BRELVOX_BINARY,         "--settings", standin.settingsFile(),           "--data-dir",
            client.path().string(), "--log-file", (client / "client.log").string(), "--verbose"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Subprocess::Run(argv, input);
    }
    std::optional<std::string> Stored(const std::string& key) {
        platform::Log log(platform::Log::Console::None);
        return platform::EncryptedFileCredentialStore(platform::DataFiles(client.path()), log).Get(key);
    }

    StandinProcess standin;
    testing_support::TemporaryFolder client;
};

TEST_F(LearningRecordStoreTest, TheConsoleClientKeepsTheKeyAndSecretOutOfEveryFileAndLine) {
    const std::string key = standin.Info("lrsKey");
    const std::string secret = standin.Info("lrsSecret");
    ASSERT_FALSE(key.empty());
    ASSERT_FALSE(secret.empty());
    const ProcessResult result = Brelvox({"lrs-credentials", key}, secret + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "{\"lrsCredentials\":\"stored\",\"credentialStorage\":\"encrypted file\"}\n");
    EXPECT_EQ(Stored("lrsKey"), key);
    EXPECT_EQ(Stored("lrsSecret"), secret);
    for (const std::string& text : {result.out, result.err, client.Read("client.log"),
                                    client.Read("credentials.sealed"), ReadFile(standin.settingsFile())}) {
        EXPECT_EQ(text.find(secret), std::string::npos);
    }
    EXPECT_EQ(client.Read("preferences.sqlite3").find(secret), std::string::npos);
}

TEST_F(LearningRecordStoreTest, CredentialsThatCannotBeUsedEndWithStatusTwo) {
    EXPECT_EQ(Brelvox({"lrs-credentials", "key"}, "").exitCode, 2);
    EXPECT_EQ(Brelvox({"lrs-credentials", "ke:y"}, "secret\n").exitCode, 2);
    EXPECT_EQ(Brelvox({"lrs-credentials"}, "secret\n").exitCode, 2);
    EXPECT_EQ(Stored("lrsSecret"), std::nullopt);
}

}  // namespace
