#include "NetTest.h"
#include "net/RequestCacheFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/MemoryCredentialStore.h"
#include "platform/storage/Storage.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Orvanne::Net;
using net_test::NetTest;

namespace {

// The wrapper with the cache switched on, its file in a fresh data folder.
class RequestCacheTest : public NetTest {
  protected:
    RequestCacheTest() {
        platform::StorageSettings settings;
        settings.dataFolder = folder.path();
        settings.credentials = platform::CredentialStorageKind::Memory;
        EXPECT_TRUE(platform::Storage::Of(engine()).Open(settings));
        wrapper().isCache = true;
        wrapper().isLog = true;
        RecordResponses();
    }

    RequestCacheFile File() { return RequestCacheFile(engine(), "request-cache.json"); }
    // The requests the file holds, oldest first.
    std::vector<AWSRequestModel> Stored() {
        std::vector<AWSRequestModel> requests;
        std::istringstream lines(Contents());
        for (std::string line; std::getline(lines, line);) {
            if (auto request = AWSRequestModel::FromJsonLine(line)) requests.push_back(*std::move(request));
        }
        return requests;
    }
    std::optional<AWSRequestModel> FirstStored() {
        auto requests = Stored();
        if (requests.empty()) return std::nullopt;
        return requests.front();
    }
    std::string Contents() { return File().ReadAll().value_or("<unreadable>"); }

    // A request as the cache holds it once a live call sent it, in the file's line format.
    static std::string Line(const std::string& path, const std::string& hash) {
        return R"({"apiUrl":")" + path +
               R"(","apiParameters":"","apiHeader":{"keys":["Content-Type","x-api-key"],)"
               R"("vals":["application/json","KEY"]},"apiPayload":"{}","apiMethod":"POST","isCached":true,)"
               R"("apiHeaderShadow":"{\"keys\":[\"Content-Type\",\"x-api-key\"],\"vals\":[\"application/json\",\"KEY\"]}",)"
               R"("shadowHash":")" +
               hash + R"(","basicGETOverrideURL":""})";
    }

    // A live call that completes and so starts the replay routine.
    void LiveCall() {
        AWSWrapper::ApiCall(engine(), Request("/live"));
        http->Respond(http->sent().size() - 1, 200, "{}");
        test.Step();
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(RequestCacheTest, TheWrapperMakesTheFileAndItIsEncryptedAtRest) {
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    EXPECT_EQ(wrapper.cacheFilePath, folder.path().string() + "/request-cache.json");
    EXPECT_TRUE(std::filesystem::exists(folder / "request-cache.json"));
    wrapper.CacheRequest(
        AWSRequestModel("/vexlers/event", "", std::nullopt, R"({"secret":"payload"})", "POST", true, ""));
    const std::string raw = folder.Read("request-cache.json");
    EXPECT_EQ(raw.find("payload"), std::string::npos);
    EXPECT_EQ(raw.find("/vexlers/event"), std::string::npos);
    EXPECT_NE(Contents().find(R"(\"secret\":\"payload\")"), std::string::npos);
    // The key lives in the protected credential storage.
    const auto key = platform::Storage::Of(engine()).credentials().Get(RequestCacheFile::kKeyName);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 64u);
}

TEST_F(RequestCacheTest, TakingOutTheOldestLeavesTheOtherLinesAndTheEmptyPieces) {
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    const std::string a = Line("/a", "hashAAAAAA");
    const std::string b = Line("/b", "hashBBBBBB");
    File().Overwrite(a + "\n" + b + "\n");
    EXPECT_EQ(wrapper.DecacheRequest()->apiUrl, "/a");
    EXPECT_EQ(Contents(), b + "\n\n");
    EXPECT_EQ(wrapper.DecacheRequest()->apiUrl, "/b");
    EXPECT_EQ(Contents(), "\n\n");
    EXPECT_FALSE(wrapper.DecacheRequest());
    EXPECT_EQ(Contents(), "");
}

TEST_F(RequestCacheTest, ALineThatIsNotARequestIsLoggedAndDroppedAndTheOthersSurvive) {
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    const std::string a = Line("/a", "hashAAAAAA");
    const std::string b = Line("/b", "hashBBBBBB");
    File().Overwrite("{\"apiUrl\": \"/half\n" + a + "\n" + "not json at all\n" + b + "\n");
    EXPECT_EQ(wrapper.DecacheRequest()->apiUrl, "/a");
    EXPECT_EQ(Contents(), "not json at all\n" + b + "\n\n");
    EXPECT_EQ(wrapper.DecacheRequest()->apiUrl, "/b");
    EXPECT_EQ(Contents(), "\n\n");
    const auto warnings = test.log().Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("AWSWrapper: dropped a line of the request cache that is not a request (", 0),
              0u);
}

TEST_F(RequestCacheTest, AFileThatCannotBeDecryptedIsSetAsideAndReadsAsEmpty) {
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    File().Overwrite(Line("/a", "hashAAAAAA") + "\n");
    std::string raw = folder.Read("request-cache.json");
    raw.resize(raw.size() - 3);  // cut off, as outside damage would
    folder.Write("request-cache.json", raw);
    EXPECT_FALSE(wrapper.DecacheRequest());
    EXPECT_EQ(folder.Read("request-cache.json.unreadable"), raw);
    EXPECT_TRUE(test.log().Contains(
        platform::LogLevel::Error,
        "AWSWrapper: the request cache cannot be read (it was changed or cut) and was set "
        "aside as request-cache.json.unreadable"));
}

TEST_F(RequestCacheTest, AFileThatIsNotARegularFileOrTooLargeIsSetAsideUnopened) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> kinds{
        {"is a FIFO, not a regular file",
         [](const auto& file) {
             ::mkfifo(file.c_str(), 0600);
         }},
        {"is a symbolic link, not a regular file",
         [](const auto& file) {
             std::filesystem::create_symlink("/dev/zero", file);
         }},
        {"more than the 16 MiB such a file may hold",
         [](const auto& file) {
             std::ofstream{file};
             std::filesystem::resize_file(file, 2ull << 30);
         }},
    };
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    for (const auto& [reason, make] : kinds) {
        std::filesystem::remove(folder / "request-cache.json.unreadable");
        std::filesystem::remove(folder / "request-cache.json");
        make(folder / "request-cache.json");
        ::alarm(10);
        EXPECT_FALSE(wrapper.DecacheRequest()) << reason;
        ::alarm(0);
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(folder / "request-cache.json.unreadable")))
            << reason;
        EXPECT_TRUE(test.log().ContainsFragment(reason)) << reason;
        // The cache works on in a new file.
        ASSERT_TRUE(File().Append(Line("/a", "hashAAAAAA") + "\n")) << reason;
        EXPECT_EQ(Stored().size(), 1u) << reason;
    }
}

// A kill between writing the cache's new text and giving it the file's name leaves the whole text
// under a temporary name: the next start finishes that write, and removes what a kill cut short.
TEST_F(RequestCacheTest, AWriteAKillInterruptedIsFinishedAtTheNextStart) {
    ASSERT_TRUE(File().Overwrite(Line("/a", "hashAAAAAA") + "\n"));
    const std::string whole = folder.Read("request-cache.json");
    std::filesystem::rename(folder / "request-cache.json", folder / "request-cache.json.tmp-Ab12Cd");
    folder.Write("request-cache.json.tmp-Zz99Yy", whole.substr(0, whole.size() / 2));

    AWSWrapper::CreateInstance(engine());
    EXPECT_EQ(folder.Read("request-cache.json"), whole);
    ASSERT_TRUE(FirstStored());
    EXPECT_EQ(FirstStored()->apiUrl, "/a");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A full cache keeps what it holds, and says the new request was not kept, rather than grow past what
// it reads back.
TEST_F(RequestCacheTest, AFullCacheRefusesTheNextRequestAndKeepsWhatItHolds) {
    const std::string line = Line("/a", "hashAAAAAA") + "\n";
    std::string text;
    while (text.size() + line.size() < RequestCacheFile::kMaxBytes - 100)
        text += line;
    ASSERT_TRUE(File().Overwrite(text));
    EXPECT_FALSE(File().Append(line));
    EXPECT_TRUE(
        test.log().Contains(platform::LogLevel::Error,
                            "AWSWrapper: the request cache is full (16 MiB); the request is not kept"));
    EXPECT_EQ(Contents(), text);
}

TEST_F(RequestCacheTest, ACallThatDoesNotGetThroughIsStoredAsSentWithBracesForAnEmptyPayload) {
    // A replay already waiting holds the routine, so the stored line stays behind it to be read.
    File().Overwrite(Line("/waiting", "hashWWWWWW") + "\n");
    LiveCall();
    const std::string hash = AWSWrapper::ApiCall(
        engine(), AWSRequestModel("/vexlers/event", "", std::nullopt, "", "POST", true, ""));
    http->Fail(1, "no connection");
    test.Step();
    const auto requests = Stored();
    ASSERT_EQ(requests.size(), 2u);
    const AWSRequestModel* stored = &requests.back();
    EXPECT_EQ(stored->apiUrl, "/vexlers/event");
    EXPECT_EQ(stored->apiPayload, "{}");
    EXPECT_EQ(stored->shadowHash, hash);
    EXPECT_TRUE(stored->isCached);
    EXPECT_EQ(stored->apiHeader.dict,
              (HeaderMap{{"Content-Type", "application/json"}, {"x-api-key", "KEY"}}));
}

TEST_F(RequestCacheTest, WithoutEitherSwitchNothingIsStored) {
    AWSWrapper::ApiCall(engine(), Request("/not-cached"));  // the request's flag is off
    http->Fail(0, "no connection");
    test.Step();
    EXPECT_EQ(Contents(), "");
    wrapper().isCache = false;  // the master switch is off
    AWSWrapper::ApiCall(engine(), Request("/cached", "{}", "POST", true));
    http->Fail(1, "no connection");
    test.Step();
    wrapper().isCache = true;
    EXPECT_EQ(Contents(), "");
}

TEST_F(RequestCacheTest, AnEmptyCacheEndsTheReplayAtOnceSoTheNextLiveCallStartsItAgain) {
    LiveCall();
    AWSWrapper* wrapper = AWSWrapper::statics(engine()).instance.get();
    EXPECT_FALSE(wrapper->cacheRoutine.IsRunning());
    File().Overwrite(Line("/stored", "hashSSSSSS") + "\n");
    LiveCall();
    EXPECT_TRUE(wrapper->cacheRoutine.IsRunning());
}

// Replays go one after another with the retry delay; a failing one goes behind the others. Each stays
// in the file until its outcome is known.
TEST_F(RequestCacheTest, ReplaysKeepTheirOrderAndAFailingOneGoesToTheBack) {
    wrapper().minRetryTime = 1.f;
    const std::string a = Line("/a", "hashAAAAAA");
    const std::string b = Line("/b", "hashBBBBBB");
    File().Overwrite(a + "\n" + b + "\n");
    LiveCall();  // request 0
    EXPECT_EQ(Contents(), a + "\n" + b + "\n");

    test.StepSeconds(0.9);
    EXPECT_EQ(http->sent().size(), 1u);
    test.StepSeconds(0.2);  // the first delay is one second
    ASSERT_EQ(http->sent().size(), 2u);
    EXPECT_EQ(http->last().url(), "https://api.test/a");
    http->Fail(1, "no connection");
    test.Step();
    EXPECT_TRUE(test.log().Contains("AWSWrapper: cached API call with hash hashAAAAAA is not through"));
    EXPECT_EQ(Contents(), b + "\n\n" + a + "\n");  // a taken out and stored again behind b, as it was

    test.StepSeconds(1.9);
    EXPECT_EQ(http->sent().size(), 2u);
    test.StepSeconds(0.2);  // after a failure the delay doubles
    ASSERT_EQ(http->sent().size(), 3u);
    EXPECT_EQ(http->last().url(), "https://api.test/b");
    http->Respond(2, 200, "{}");
    test.Step();
    EXPECT_TRUE(test.log().Contains("AWSWrapper: cached API call with hash hashBBBBBB made successful"));
    EXPECT_EQ(Contents(), "\n" + a + "\n\n");

    test.StepSeconds(1.1);  // after a success it falls back to one second
    ASSERT_EQ(http->sent().size(), 4u);
    EXPECT_EQ(http->last().url(), "https://api.test/a");
    http->Respond(3, 200, "{}");
    test.Step();
    EXPECT_EQ(Contents(), "");
    EXPECT_FALSE(AWSWrapper::statics(engine()).instance->cacheRoutine.IsRunning());
    EXPECT_EQ(responses.size(), 1u);  // replays are never reported
}

TEST_F(RequestCacheTest, AReplayGoesToTheServiceAndNotToTheOverride) {
    AWSRequestModel request("/vexlers/getad", "?id=1", std::nullopt, "{}", "GET", true,
                            "https://cdn.test/ad");
    request.shadowHash = "hashOOOOOO";
    File().Overwrite(request.ToJsonLine() + "\n");
    LiveCall();
    test.StepSeconds(1.1);
    EXPECT_EQ(http->last().url(), "https://api.test/vexlers/getad?id=1");
    EXPECT_TRUE(http->last().isGet());
    EXPECT_FALSE(test.log().Contains("Basic Get at: https://api.test/vexlers/getad?id=1"));
}

// What the file holds while a replay is in flight is what a killed program leaves behind.
TEST_F(RequestCacheTest, AReplayInFlightStaysInTheFileUntilItsOutcomeIsKnown) {
    const std::string a = Line("/a", "hashAAAAAA");
    File().Overwrite(a + "\n");
    LiveCall();
    test.StepSeconds(1.1);
    ASSERT_EQ(http->last().url(), "https://api.test/a");
    EXPECT_EQ(Contents(), a + "\n");
    // A live call that fails meanwhile goes in behind it.
    AWSWrapper::ApiCall(engine(), AWSRequestModel("/b", "", std::nullopt, "{}", "POST", true, ""));
    http->Fail(http->sent().size() - 1, "no connection");
    test.Step();
    EXPECT_EQ(FirstStored()->apiUrl, "/a");
    engine().scenes().Destroy(AWSWrapper::statics(engine()).instance->sceneObject());
    test.Step();
    const auto kept = FirstStored();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->apiUrl, "/a");
    EXPECT_EQ(kept->shadowHash, "hashAAAAAA");
    const std::string contents = Contents();
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 2) << contents;  // a and b, once each
}

}  // namespace
