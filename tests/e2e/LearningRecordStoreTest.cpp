// The learning record store's path through the real programs: the console client keeps its
// credentials, the game sends a run's statements, and the stand-in takes and lists them.

#include "Standin.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/EncryptedFileCredentialStore.h"
#include "support/FullDisk.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using e2e::ProcessResult;
using e2e::StandinProcess;
using e2e::Subprocess;
using testing_support::ReadFile;

namespace {

// The text at a path of members ("context", "registration"); empty when there is none.
std::string TextAt(const platform::Json& json, std::initializer_list<const char*> path) {
    // Goes down one member per name without copying. For {"context", "registration"} it finds
    // "context" in the root, then "registration" in that. The first name not found ends the walk
    // with an empty string, so a caller need not check each level.
    const platform::Json* at = &json;
    for (const char* member : path)
        if (!(at = at->Find(member))) return {};
    return at->AsText();
}

class LearningRecordStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(standin.ready()); }

    // Runs the console client with the shared options first and the caller's command after them.
    // `input` goes to its standard input, which is how the tests hand over the secret. The log
    // goes into the `client` folder, where a test can read it back.
    ProcessResult Brelvox(const std::vector<std::string>& arguments, const std::string& input) {
        std::vector<std::string> argv = {
            BRELVOX_BINARY,         "--settings", standin.settingsFile(),           "--data-dir",
            client.path().string(), "--log-file", (client / "client.log").string(), "--verbose"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Subprocess::Run(argv, input);
    }
    // What the stand-in's store lists (GET /statements), asked with curl; null when it cannot be read.
    platform::Json ListedStatements() {
        // curl reads this line from its standard input (`--config -`), so the key and secret do
        // not appear among its arguments.
        const std::string config =
            "user = \"" + standin.Info("lrsKey") + ":" + standin.Info("lrsSecret") + "\"\n";
        const ProcessResult listed =
            Subprocess::Run({"/usr/bin/env", "curl", "--silent", "--config", "-", "-H",
                             "X-Experience-API-Version: 1.0.3", standin.baseUrl() + "/statements"},
                            config);
        auto parsed = platform::ParseJson(listed.out);
        return parsed ? *parsed : platform::Json();
    }
    // Opens the credential store in the test's own process, over the folder the client was given.
    // What it returns was therefore kept on disk by a program that has already ended.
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
    // Empty text is found at position 0 of any string, so the searches for the secret below mean
    // something only when it is not empty.
    ASSERT_FALSE(key.empty());
    ASSERT_FALSE(secret.empty());
    const ProcessResult result = Brelvox({"lrs-credentials", key}, secret + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "{\"lrsCredentials\":\"stored\",\"credentialStorage\":\"encrypted file\"}\n");
    EXPECT_EQ(Stored("lrsKey"), key);
    EXPECT_EQ(Stored("lrsSecret"), secret);
    // Covers both output streams, the client's log (written with --verbose), the sealed
    // credentials and the settings file the client was started with.
    for (const std::string& text : {result.out, result.err, client.Read("client.log"),
                                    client.Read("credentials.sealed"), ReadFile(standin.settingsFile())}) {
        EXPECT_EQ(text.find(secret), std::string::npos);
    }
    EXPECT_EQ(client.Read("preferences.sqlite3").find(secret), std::string::npos);
}

// The three refusals are no secret on standard input, a colon in the key, and no key at all. HTTP
// Basic credentials are split at the first colon, so "ke:y" with "secret" would be read as user
// "ke" and password "y:secret".
TEST_F(LearningRecordStoreTest, CredentialsThatCannotBeUsedEndWithStatusTwo) {
    EXPECT_EQ(Brelvox({"lrs-credentials", "key"}, "").exitCode, 2);
    EXPECT_EQ(Brelvox({"lrs-credentials", "ke:y"}, "secret\n").exitCode, 2);
    EXPECT_EQ(Brelvox({"lrs-credentials"}, "secret\n").exitCode, 2);
    // Checked once after all three attempts, so none of them may leave a secret behind.
    EXPECT_EQ(Stored("lrsSecret"), std::nullopt);
}

TEST_F(LearningRecordStoreTest, AnAutoplayedRunIsDebriefedAndItsStatementsReachTheStore) {
    ASSERT_EQ(Brelvox({"lrs-credentials", standin.Info("lrsKey")}, standin.Info("lrsSecret") + "\n").exitCode,
              0);
    // The game gets the same --data-dir as the client, which is how it comes by the credentials
    // stored just before. The fixed seed and time step keep the run repeatable.
    const ProcessResult run = Subprocess::Run(
        {INSPECTION_GAME, "--assets", BRELVOX_ASSETS_DIR, "--null-renderer", "--dt", "0.0166667",
         "--no-splash", "--seed", "5", "--autoplay", "--accuracy", "0", "--settings", standin.settingsFile(),
         "--data-dir", client.path().string(), "--log-file", (client / "game.log").string()},
        {}, {}, std::chrono::seconds(120));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = client.Read("game.log");
    EXPECT_NE(log.find("Autoplay: the debrief lists 3 minigames"), std::string::npos) << log;
    EXPECT_NE(log.find("The learning record store took the statements of the run"), std::string::npos) << log;

    // A statement per minigame and one for the run, all of one registration: the run's file, as kept.
    const platform::Json listed = ListedStatements();
    ASSERT_TRUE(listed.Find("statements")) << listed.Dump();
    const auto& statements = listed.Find("statements")->AsArray();
    // Three minigames, as the debrief line in the log says, and one statement for the run: 3 + 1 =
    // 4.
    ASSERT_EQ(statements.size(), 4u) << listed.Dump();
    std::vector<std::string> runFiles;
    for (const auto& entry : std::filesystem::directory_iterator(client / "statements"))
        if (entry.path().filename().string().starts_with("run-")) runFiles.push_back(entry.path().string());
    // Must stop the test when it fails, since front() below needs an element.
    ASSERT_EQ(runFiles.size(), 1u);
    const auto kept = platform::ParseJson(ReadFile(runFiles.front()));
    ASSERT_TRUE(kept && kept->isArray());
    std::set<std::string> keptIds;
    for (const platform::Json& statement : kept->AsArray())
        keptIds.insert(TextAt(statement, {"id"}));
    // Matches by id, so the order in which the store lists the statements does not matter.
    for (const platform::Json& statement : statements) {
        EXPECT_EQ(keptIds.count(TextAt(statement, {"id"})), 1u) << statement.Dump();
        EXPECT_EQ(TextAt(statement, {"context", "registration"}),
                  TextAt((*kept)[0], {"context", "registration"}));
    }
}

TEST_F(LearningRecordStoreTest, CredentialsThatCannotBeKeptEndWithStatusOne) {
    // Declared outside the block so that the result outlives `full`, and the checks run once that
    // object is gone.
    ProcessResult result;
    {
        testing_support::FullDisk full;
        result = Brelvox({"lrs-credentials", standin.Info("lrsKey")}, standin.Info("lrsSecret") + "\n");
    }
    // Status 1 means good credentials that could not be stored, as against status 2 for
    // credentials that cannot be used. Standard output stays empty, so nothing reports them as
    // stored.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("did not take the credentials: "), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

// A run played on a full disk cannot be kept, but it still reaches the store, from memory, and the
// program says it was not kept.
TEST_F(LearningRecordStoreTest, ARunPlayedOnAFullDiskStillReachesTheStore) {
    // The credentials have to be stored before the disk fills, or the game would have none to send
    // with.
    ASSERT_EQ(Brelvox({"lrs-credentials", standin.Info("lrsKey")}, standin.Info("lrsSecret") + "\n").exitCode,
              0);
    ProcessResult run;
    {
        testing_support::FullDisk full;
        run = Subprocess::Run({INSPECTION_GAME, "--assets", BRELVOX_ASSETS_DIR, "--null-renderer", "--dt",
                               "0.0166667", "--no-splash", "--seed", "5", "--autoplay", "--accuracy", "0",
                               "--settings", standin.settingsFile(), "--data-dir", client.path().string()},
                              {}, {}, std::chrono::seconds(120));
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // No --log-file is given here, so the messages are looked for in both output streams together.
    const std::string said = run.out + run.err;
    EXPECT_NE(said.find("The run's record was not kept on disk: "), std::string::npos) << said;
    EXPECT_NE(said.find(".json, which was not kept on disk"), std::string::npos) << said;
    const platform::Json listed = ListedStatements();
    ASSERT_TRUE(listed.Find("statements")) << listed.Dump();
    EXPECT_EQ(listed.Find("statements")->AsArray().size(), 4u) << listed.Dump();
}

}  // namespace
