#include "NetTest.h"
#include "platform/http/HttpClient.h"
#include "platform/scene/SceneManager.h"

using namespace Orvanne::Net;
using net_test::NetTest;
using platform::HttpHeaderList;

namespace {

class AWSWrapperTest : public NetTest {
  protected:
    AWSWrapperTest() { RecordResponses(); }
};

TEST_F(AWSWrapperTest, TwoCallsInOneFrameGetTheirHashesAtOnceAndGoOutOneAfterTheOther) {
    const std::string first = AWSWrapper::ApiCall(engine(), Request("/vexlers/login"));
    const std::string second = AWSWrapper::ApiCall(engine(), Request("/vexlers/getprofile"));
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(second.size(), 10u);
    EXPECT_NE(first, second);
    // The first left inside its ApiCall; the second waits for the first to be reported.
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"https://api.test/vexlers/login"});
    test.Step(3);
    EXPECT_EQ(http->sent().size(), 1u);

    http->Respond(0, 200, R"({"code":10500})");
    test.Step();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].apiHash, first);
    EXPECT_EQ(SentUrls(), (std::vector<std::string>{"https://api.test/vexlers/login",
                                                    "https://api.test/vexlers/getprofile"}));
    http->Respond(1, 200, R"({"code":10600})");
    test.Step();
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[1].apiHash, second);
}

TEST_F(AWSWrapperTest, APostCarriesTheContentTypeTheApiKeyAndAnEmptyPayloadAsBraces) {
    AWSWrapper::ApiCall(engine(), Request("/vexlers/event", ""));
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_EQ(http->last().body, "{}");
    // Keys compare exactly: the caller's lower-case entry stays beside the one the wrapper sets.
    EXPECT_EQ(http->last().headers, (HttpHeaderList{{"content-type", "application/json"},
                                                    {"Content-Type", "application/json"},
                                                    {"x-api-key", "KEY"}}));
}

TEST_F(AWSWrapperTest, AnApiKeyTheRequestAlreadyHoldsIsKeptAndNoneIsAddedWhenSwitchedOff) {
    AWSWrapper::ApiCall(engine(),
                        AWSRequestModel("/a", "", HeaderMap{{"x-api-key", "OWN"}}, "{}", "POST", false, ""));
    EXPECT_EQ(http->last().headers,
              (HttpHeaderList{{"x-api-key", "OWN"}, {"Content-Type", "application/json"}}));
    http->Respond(0, 200, "{}");
    test.Step();
    wrapper().isUseApiKey = false;
    AWSWrapper::ApiCall(engine(), AWSRequestModel("/b", "", std::nullopt, "{}", "POST", false, ""));
    EXPECT_EQ(http->last().headers, (HttpHeaderList{{"Content-Type", "application/json"}}));
}

TEST_F(AWSWrapperTest, AGetGoesWithoutHeadersOrBodyAndIsAlwaysLogged) {
    AWSWrapper::ApiCall(engine(), Request("/status", "{\"a\":1}", "GET"));
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_TRUE(http->last().isGet());
    EXPECT_TRUE(http->last().headers.empty());
    EXPECT_TRUE(http->last().body.empty());
    EXPECT_TRUE(test.log().Contains("Basic Get at: https://api.test/status"));
}

TEST_F(AWSWrapperTest, EveryMethodButGetIsSentAsAPost) {
    AWSWrapper::ApiCall(engine(), Request("/a", "{}", "PUT"));
    EXPECT_FALSE(http->last().isGet());
    EXPECT_EQ(http->last().body, "{}");
}

TEST_F(AWSWrapperTest, AnOverrideUrlReplacesTheWholeAddress) {
    AWSWrapper::ApiCall(engine(), AWSRequestModel("/vexlers/getad", "?x=1", std::nullopt, "", "GET", false,
                                                  "https://cdn.test/ad.json"));
    EXPECT_EQ(SentUrls(), std::vector<std::string>{"https://cdn.test/ad.json"});
    wrapper().isLog = true;
    http->Respond(0, 200, "{}");
    test.Step();
    AWSWrapper::ApiCall(engine(),
                        AWSRequestModel("/vexlers/getad", "?x=1", std::nullopt, "", "GET", false, ""));
    EXPECT_EQ(SentUrls().back(), "https://api.test/vexlers/getad?x=1");
}

TEST_F(AWSWrapperTest, AnHttpErrorStatusIsReportedAsThroughWithItsBodyAndStatus) {
    AWSWrapper::ApiCall(engine(), Request("/missing"));
    http->Respond(0, 404, R"({"message":"Not Found"})");
    test.Step();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].isTimeout);
    EXPECT_EQ(responses[0].GetStatusCode(), 404);
    EXPECT_EQ(responses[0].apiResponse, R"({"message":"Not Found"})");
}

// The caller hears only that the call did not get through; the log keeps why, traced or not.
TEST_F(AWSWrapperTest, AFailureWithoutStatusIsReportedAsNotThroughAndTraced) {
    wrapper().isLog = true;
    const std::string hash = AWSWrapper::ApiCall(engine(), Request("/vexlers/login"));
    http->Fail(0, "Could not connect to server");
    test.Step();
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isTimeout);
    EXPECT_FALSE(responses[0].apiHeader.has_value());
    EXPECT_EQ(responses[0].apiResponse, "");
    EXPECT_EQ(responses[0].GetStatusCode(), -1);
    EXPECT_EQ(
        test.log().Texts(),
        (std::vector<std::string>{
            "AWSWrapper: API call started with hash " + hash + " to https://api.test/vexlers/login",
            "AWSWrapper: API call with hash " + hash + " is not through",
            "AWSWrapper: API call with hash " + hash + " did not get through: Could not connect to server",
        }));
}

TEST_F(AWSWrapperTest, ASuccessfulCallIsTracedOnlyWhileLoggingIsOn) {
    AWSWrapper::ApiCall(engine(), Request("/a"));
    http->Respond(0, 200, "{}");
    test.Step();
    EXPECT_TRUE(test.log().Texts().empty());
    wrapper().isLog = true;
    const std::string hash = AWSWrapper::ApiCall(engine(), Request("/b"));
    http->Respond(1, 200, "{}");
    test.Step();
    EXPECT_TRUE(test.log().Contains("AWSWrapper: API call made with hash " + hash + " successful"));
}

TEST_F(AWSWrapperTest, AServerThatNeverAnswersTimesOutAfterALittleOverThirtySecondsOfGameTime) {
    wrapper().isLog = true;
    const std::string hash = AWSWrapper::ApiCall(engine(), Request("/slow"));
    test.StepSeconds(29.9);
    EXPECT_TRUE(responses.empty());
    test.StepSeconds(0.3);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isTimeout);
    EXPECT_EQ(responses[0].apiResponse, "");
    // The transfer is given up, and the timed-out call is traced.
    EXPECT_TRUE(http->sent()[0].request->aborted());
    EXPECT_TRUE(test.log().Contains("AWSWrapper: API call with hash " + hash + " timed out"));
    // A later answer of the server is ignored.
    http->Respond(0, 200, "{}");
    test.Step(3);
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(AWSWrapperTest, WhileTheGameIsPausedACallNeverTimesOut) {
    test->time().SetTimeScale(0.f);
    AWSWrapper::ApiCall(engine(), Request("/slow"));
    test.StepSeconds(120);
    EXPECT_TRUE(responses.empty());
    test->time().SetTimeScale(1.f);
    test.StepSeconds(31);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isTimeout);
}

TEST_F(AWSWrapperTest, ACallQueuedFromInsideTheCallbackGoesRightAfterTheCurrentOneBeforeLaterOnes) {
    std::vector<std::string> order;
    bool queuedFromCallback = false;
    wrapper().onApiCallFinished.Add([&](const AWSResponseModel&) {
        if (queuedFromCallback) return;
        queuedFromCallback = true;
        AWSWrapper::ApiCall(engine(), Request("/from-callback"));
    });
    AWSWrapper::ApiCall(engine(), Request("/first"));
    http->Respond(0, 200, "{}");
    test.Step();
    AWSWrapper::ApiCall(engine(), Request("/later"));
    for (std::size_t i = 1; i < 3; ++i) {
        http->Respond(i, 200, "{}");
        test.Step();
    }
    EXPECT_EQ(SentUrls(),
              (std::vector<std::string>{"https://api.test/first", "https://api.test/from-callback",
                                        "https://api.test/later"}));
    EXPECT_EQ(responses.size(), 3u);
}

// A transport that fails every request inside the call that makes it (a refused scheme or header).
class RefusingClient final : public platform::HttpClient {
  public:
    platform::HttpTransfer Get(std::string url, const platform::HttpHeaderList& = {}) override {
        return Refuse(std::move(url));
    }
    platform::HttpTransfer Post(std::string url, std::string, const platform::HttpHeaderList&) override {
        return Refuse(std::move(url));
    }
    int sent = 0;

  private:
    platform::HttpTransfer Refuse(std::string url) {
        ++sent;
        auto request =
            std::make_shared<platform::HttpRequest>(platform::HttpRequest::Method::Post, std::move(url));
        request->Complete("refused", {}, {});
        return platform::HttpTransfer(std::move(request));
    }
};

TEST_F(AWSWrapperTest, CallsThatEndInsideTheirFirstStepAreReportedOnceEachInTheNextFramesOneAtATime) {
    auto client = std::make_unique<RefusingClient>();
    RefusingClient& refusing = *client;
    platform::Http::Of(engine()).Install(std::move(client));
    int nested = 0;
    int deepest = 0;
    std::vector<std::string> returned;
    std::vector<std::string> reported;
    bool hashKnownWhenReported = true;
    wrapper().onApiCallFinished.Add([&](const AWSResponseModel& response) {
        ++nested;
        deepest = std::max(deepest, nested);
        // The caller holds the hash before its answer comes, however fast the transport is.
        hashKnownWhenReported = hashKnownWhenReported && std::find(returned.begin(), returned.end(),
                                                                   response.apiHash) != returned.end();
        reported.push_back(response.apiHash);
        if (reported.size() == 1)
            returned.push_back(AWSWrapper::ApiCall(engine(), Request("/from-callback")));
        --nested;
    });
    for (int i = 0; i < 3; ++i)
        returned.push_back(AWSWrapper::ApiCall(engine(), Request("/x")));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(refusing.sent, 1);
    test.Step(8);
    EXPECT_EQ(refusing.sent, 4);
    EXPECT_EQ(deepest, 1);          // a callback never runs inside another
    EXPECT_EQ(reported, returned);  // in the order queued, the one from the callback last
    EXPECT_TRUE(hashKnownWhenReported);
    EXPECT_FALSE(AWSWrapper::statics(engine()).instance->apiRoutine.IsRunning());
    EXPECT_TRUE(AWSWrapper::statics(engine()).instance->apiQueue.empty());
}

TEST_F(AWSWrapperTest, RequestHashesDrawDigitsThenLowerThenUpperCaseFromTheSharedGenerator) {
    auto& script = test.ScriptRandom();
    script.QueueRanges({0, 9, 10, 35, 36, 61, 1, 2, 3, 4});
    EXPECT_EQ(AWSWrapper::GenerateApiCallHashString(engine()), "09azAZ1234");
    for (const auto& request : script.requests())
        EXPECT_EQ(request, (platform::ScriptedRandomSource::Request{
                               platform::ScriptedRandomSource::Request::Kind::Range, 0, 62}));
}

TEST_F(AWSWrapperTest, TheRetryDelayDoublesUpToItsLongestAndFallsBackAfterASuccess) {
    AWSWrapper& wrapper = AWSWrapper::CreateInstance(engine());
    std::vector<float> delays;
    for (int i = 0; i < 8; ++i) {
        wrapper.UpdateRetryTime(false);
        delays.push_back(wrapper.currentRetryTime);
    }
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64}));
    wrapper.UpdateRetryTime(true);
    EXPECT_EQ(wrapper.currentRetryTime, 1.f);
}

TEST(AWSWrapperStatusTest, TheStatusIsTheFirstRunOfThreeDigitsInTheStatusLine) {
    struct Case {
        ResponseHeaders headers;
        int status;
    };
    const Case cases[] = {
        {platform::HttpResponseHeaders{{"STATUS", "HTTP/1.1 404 Not Found"}}, 404},
        {platform::HttpResponseHeaders{{"STATUS", "HTTP/2 200"}}, 200},
        {platform::HttpResponseHeaders{{"STATUS", "HTTP/1.1 12345"}}, 123},
        {platform::HttpResponseHeaders{{"STATUS", "HTTP/1.1 20 OK"}}, -1},
        {platform::HttpResponseHeaders{{"Content-Type", "text/plain"}}, -1},
        {std::nullopt, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AWSWrapper::GetStatusCode(c.headers), c.status);
}

TEST_F(AWSWrapperTest, AWrapperDestroyedWithItsSceneDropsItsCallsAndTheNextCallMakesAFreshOne) {
    AWSWrapper::ApiCall(engine(), Request("/in-flight"));
    AWSWrapper::ApiCall(engine(), Request("/queued"));
    AWSWrapper* first = AWSWrapper::statics(engine()).instance.get();
    EXPECT_EQ(first->sceneObject().name(), "AWSWrapperGhost");
    engine().scenes().Destroy(first->sceneObject());
    test.Step();
    EXPECT_FALSE(AWSWrapper::statics(engine()).instance);
    EXPECT_TRUE(http->sent()[0].request->aborted());
    AWSWrapper::ApiCall(engine(), Request("/fresh"));
    http->Respond(1, 200, "{}");
    test.Step();
    EXPECT_EQ(SentUrls(), (std::vector<std::string>{"https://api.test/in-flight", "https://api.test/fresh"}));
    EXPECT_EQ(responses.size(), 1u);
}

}  // namespace
