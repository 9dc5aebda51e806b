#pragma once

#include "net/AWSRequestModel.h"
#include "net/AWSResponseModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class Engine;
class HttpTransfer;
}  // namespace platform

namespace Orvanne::Net {

class RequestCacheFile;

// The one door to the platform's web service. ApiCall queues a request and returns its hash at once;
// the wrapper sends the queued requests one at a time, in order, adds the content type and the API
// key, times each out after `timeOut` seconds of game time and reports every outcome exactly once
// through onApiCallFinished. Requests that did not get through and asked to be cached are kept in the
// offline request cache and replayed in the background with a growing delay.
class AWSWrapper final : public platform::Component {
  public:
    using OnApiCallFinished = std::function<void(const AWSResponseModel& response)>;
    using ApiQueue = std::deque<std::pair<std::string, AWSRequestModel>>;

    // The static settings and members, kept in the engine. rootUrl and apiKey are deployment
    // settings (see DeploymentSettings) and stay empty until a program applies them.
    struct Statics {
        std::string rootUrl;
        std::string apiKey;
        bool isUseApiKey = true;
        float timeOut = 30.f;
        bool isCache = false;
        std::string cacheFileName = "request-cache";
        float minRetryTime = 1.f;
        float maxRetryTime = 64.f;
        bool isLog = false;
        int apiCallHashLength = 10;
        std::string apiKeyAlias = "x-api-key";
        std::string contentTypeAlias = "Content-Type";
        std::string contentType = "application/json";

        platform::Ref<AWSWrapper> instance;
        platform::Event<const AWSResponseModel&> onApiCallFinished;
    };

    AWSWrapper();
    ~AWSWrapper() override;

    static Statics& statics(platform::Engine& engine);

    static std::string ApiCall(platform::Engine& engine, AWSRequestModel request);
    static AWSWrapper& CreateInstance(platform::Engine& engine);
    static std::string GenerateApiCallHashString(platform::Engine& engine);
    // Writes the message only while isLog is on.
    static void Log(platform::Engine& engine, std::string_view message);
    // The first run of three digits in the "STATUS" entry, or -1 (no map, no entry, no such run).
    static int GetStatusCode(const ResponseHeaders& header);

    void UpdateRetryTime(bool success);
    void CacheRequest(AWSRequestModel request);
    // Takes the oldest request out of the cache.
    std::optional<AWSRequestModel> DecacheRequest();

    ApiQueue apiQueue;
    platform::RoutineHandle apiRoutine;
    std::string cacheFilePath;
    float currentRetryTime = 1.f;
    platform::RoutineHandle cacheRoutine;

  private:
    struct SendOutcome;
    struct CacheLines;
    struct CachedRequest {
        AWSRequestModel request;
        std::string line;  // as the file holds it
    };

    platform::Routine ApiCallRoutine(std::string hash, AWSRequestModel request);
    platform::Routine CacheCallRoutine();
    // Prepares the request, sends it and waits for it or for the time-out (steps shared by live and
    // replayed calls). `announceHash` is the hash of a live call, none for a replay.
    platform::Routine Send(AWSRequestModel* request, std::string url, std::optional<std::string> announceHash,
                           SendOutcome* outcome);
    // Whether a sent call got through: it did not time out, and a transport error came with an HTTP
    // status. Traces the reason when it did not, after `tracePrefix` (the call and its hash).
    bool GotThrough(const SendOutcome& outcome, std::string_view tracePrefix);
    void StartNextCall();
    void StartReplayWhenIdle();
    RequestCacheFile& CacheFile();
    // The cache's lines, with those that are not a request dropped (and logged), and the oldest request.
    std::optional<CacheLines> ReadCacheLines();
    // The oldest request, left in the file until its replay is settled; none when the cache holds no
    // more, and the file is then emptied as a take-out would.
    std::optional<CachedRequest> PeekCachedRequest();
    // After a replay: its line leaves the file, and one that did not get through goes back in at the end,
    // in one replacement of the file, so that a stop at any moment loses nothing.
    void SettleReplay(const std::string& line, const std::optional<AWSRequestModel>& storeAgain);

    // Set from the moment a call is taken from the queue until the last one ends; a call queued while
    // it is set waits its turn. (The routine handle alone cannot say so while the routine's first
    // step is still running inside the call that started it.)
    bool callInFlight_ = false;
    std::unique_ptr<RequestCacheFile> cacheFile_;
};

}  // namespace Orvanne::Net
