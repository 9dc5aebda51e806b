#include "net/AWSWrapper.h"

#include "net/RequestCacheFile.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Orvanne::Net {

using platform::Routine;

namespace {

constexpr std::string_view kHashAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

platform::HttpHeaderList ToHeaderList(const HeaderMap& headers) {
    return platform::HttpHeaderList(headers.begin(), headers.end());
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The text of the pieces, each followed by a line feed: what a take-out leaves behind.
std::string EachFollowedByLineFeed(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece + "\n";
    return text;
}

// The text of the pieces as they were split, with nothing added.
std::string JoinedByLineFeeds(const std::vector<std::string>& pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text += (i == 0 ? "" : "\n") + pieces[i];
    return text;
}

}  // namespace

struct AWSWrapper::SendOutcome {
    bool timedOut = false;
    // The transfer was not done at once: the call waited at least one frame for it.
    bool waited = false;
    platform::HttpTransfer transfer;
};

struct AWSWrapper::CacheLines {
    std::vector<std::string> pieces;
    std::optional<AWSRequestModel> oldest;
    std::size_t oldestAt = 0;
    bool droppedAny = false;
};

AWSWrapper::AWSWrapper() = default;
AWSWrapper::~AWSWrapper() = default;

AWSWrapper::Statics& AWSWrapper::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

AWSWrapper& AWSWrapper::CreateInstance(platform::Engine& engine) {
    Statics& settings = statics(engine);
    if (AWSWrapper* existing = settings.instance.get()) return *existing;
    AWSWrapper& wrapper = engine.scenes().CreateObject("AWSWrapperGhost").AddComponent<AWSWrapper>();
    settings.instance = wrapper;
    wrapper.apiQueue.clear();
    if (settings.isCache) {
        wrapper.cacheFilePath = wrapper.CacheFile().FullPath();
        wrapper.CacheFile().Create();
    }
    wrapper.currentRetryTime = settings.minRetryTime;
    return wrapper;
}

std::string AWSWrapper::GenerateApiCallHashString(platform::Engine& engine) {
    const int length = statics(engine).apiCallHashLength;
    std::string hash;
    hash.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        hash += kHashAlphabet[static_cast<std::size_t>(
            engine.random().Range(0, static_cast<int>(kHashAlphabet.size())))];
    return hash;
}

void AWSWrapper::Log(platform::Engine& engine, std::string_view message) {
    if (statics(engine).isLog) engine.log().Message(message);
}

int AWSWrapper::GetStatusCode(const ResponseHeaders& header) {
    if (!header) return -1;
    const auto status = header->find("STATUS");
    if (status == header->end()) return -1;
    const std::string& line = status->second;
    for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
        const auto digit = [&](std::size_t at) {
            return std::isdigit(static_cast<unsigned char>(line[at])) != 0;
        };
        if (digit(i) && digit(i + 1) && digit(i + 2))
            return (line[i] - '0') * 100 + (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
    }
    return -1;
}

std::string AWSWrapper::ApiCall(platform::Engine& engine, AWSRequestModel request) {
    AWSWrapper& wrapper = CreateInstance(engine);
    std::string hash = GenerateApiCallHashString(engine);
    wrapper.apiQueue.emplace_back(hash, std::move(request));
    if (!wrapper.callInFlight_) wrapper.StartNextCall();
    return hash;
}

void AWSWrapper::StartNextCall() {
    if (apiQueue.empty()) {
        callInFlight_ = false;
        apiRoutine = {};
        return;
    }
    auto [hash, request] = std::move(apiQueue.front());
    apiQueue.pop_front();
    callInFlight_ = true;
    const platform::RoutineHandle started = StartRoutine(ApiCallRoutine(std::move(hash), std::move(request)));
    // A call that ended within its first step has already started the one after it (or found none).
    if (started.IsRunning()) apiRoutine = started;
}

void AWSWrapper::UpdateRetryTime(bool success) {
    const Statics& settings = statics(engine());
    currentRetryTime =
        success ? settings.minRetryTime : std::min(settings.maxRetryTime, currentRetryTime * 2.f);
}

Routine AWSWrapper::Send(AWSRequestModel* request, std::string url, std::optional<std::string> announceHash,
                         SendOutcome* outcome) {
    platform::Engine& engine = this->engine();
    const Statics& settings = statics(engine);
    request->apiHeader.dict.Set(settings.contentTypeAlias, settings.contentType);
    if (settings.isUseApiKey && !request->apiHeader.dict.Contains(settings.apiKeyAlias))
        request->apiHeader.dict.Set(settings.apiKeyAlias, settings.apiKey);
    if (request->apiPayload.empty()) request->apiPayload = "{}";
    if (announceHash) Log(engine, "AWSWrapper: API call started with hash " + *announceHash + " to " + url);

    float elapsed = 0.f;
    platform::HttpClient& http = platform::Http::Of(engine).client();
    if (request->apiMethod == "GET") {
        if (announceHash) engine.log().Message("Basic Get at: " + url);
        outcome->transfer = http.Get(url);
    } else {
        outcome->transfer = http.Post(url, request->apiPayload, ToHeaderList(request->apiHeader.dict));
    }
    while (!outcome->transfer->isDone()) {
        elapsed += engine.time().deltaTime();
        if (elapsed > settings.timeOut) {
            outcome->timedOut = true;
            // Its later outcome is of no interest: the transfer is dropped and freed now.
            outcome->transfer.GiveUp();
            break;
        }
        outcome->waited = true;
        co_await platform::Wait::NextFrame();
    }
}

Routine AWSWrapper::ApiCallRoutine(std::string hash, AWSRequestModel request) {
    platform::Engine& engine = this->engine();
    request.shadowHash = hash;
    const Statics& settings = statics(engine);
    const std::string url = request.basicGETOverrideURL.empty()
                                ? settings.rootUrl + request.apiUrl + request.apiParameters
                                : request.basicGETOverrideURL;
    SendOutcome outcome;
    co_await Send(&request, url, hash, &outcome);
    // An outcome known at once (a refused address, a transport that answers within the call) waits for
    // the next frame: the caller of ApiCall keeps the hash only once the call returns, and an answer
    // reported before that would match no request.
    if (!outcome.waited) co_await platform::Wait::NextFrame();

    const bool through = GotThrough(outcome, "AWSWrapper: API call with hash " + hash);
    UpdateRetryTime(through);

    AWSResponseModel response =
        through ? AWSResponseModel(false, hash, outcome.transfer->headers(), outcome.transfer->text(), false)
                : AWSResponseModel(true, hash, std::nullopt, std::string(), false);
    response.ranOutOfTime = outcome.timedOut;
    auto& finished = statics(engine).onApiCallFinished;
    if (finished.HasListeners()) finished(response);
    if (through) Log(engine, "AWSWrapper: API call made with hash " + hash + " successful");

    // A subscriber that queued a call from inside the event found this call still in flight, so its
    // request waits in the queue and starts here, before any call queued later.
    StartNextCall();
    if (!through && request.isCached) CacheRequest(std::move(request));
    StartReplayWhenIdle();
}

bool AWSWrapper::GotThrough(const SendOutcome& outcome, std::string_view tracePrefix) {
    platform::Engine& engine = this->engine();
    const std::string prefix(tracePrefix);
    if (outcome.timedOut) {
        Log(engine, prefix + " timed out");
        return false;
    }
    if (outcome.transfer->error().empty()) return true;
    // A transport error with an HTTP status is an answer all the same (a 500 carries its body).
    const int status = GetStatusCode(outcome.transfer->headers());
    if (status > 0) return true;
    Log(engine, prefix + " is not through");
    // The caller learns only that the call did not get through; the log keeps why (a refused
    // certificate, a redirect elsewhere, no connection).
    engine.log().Warning(prefix + " did not get through: " + outcome.transfer->error());
    return false;
}

void AWSWrapper::StartReplayWhenIdle() {
    if (cacheRoutine.IsRunning()) return;
    UpdateRetryTime(true);
    const platform::RoutineHandle started = StartRoutine(CacheCallRoutine());
    if (started.IsRunning()) cacheRoutine = started;
}

// A replayed request stays in the file while it is in flight: a program stopped or killed at any moment
// finds it there again at its next run.
Routine AWSWrapper::CacheCallRoutine() {
    platform::Engine& engine = this->engine();
    std::optional<CachedRequest> next = PeekCachedRequest();
    while (next) {
        co_await platform::Wait::Seconds(currentRetryTime);
        const Statics& settings = statics(engine);
        AWSRequestModel& request = next->request;
        // A replay always goes to the service itself, whatever override the live call used.
        const std::string url = settings.rootUrl + request.apiUrl + request.apiParameters;
        SendOutcome outcome;
        co_await Send(&request, url, std::nullopt, &outcome);

        const std::string prefix = "AWSWrapper: cached API call with hash " + request.shadowHash;
        const bool through = GotThrough(outcome, prefix);
        UpdateRetryTime(through);
        if (through) Log(engine, prefix + " made successful");
        SettleReplay(next->line, through ? std::nullopt : std::optional<AWSRequestModel>(request));
        next = PeekCachedRequest();
    }
    cacheRoutine = {};
}

RequestCacheFile& AWSWrapper::CacheFile() {
    if (!cacheFile_)
        cacheFile_ = std::make_unique<RequestCacheFile>(engine(), statics(engine()).cacheFileName + ".json");
    return *cacheFile_;
}

void AWSWrapper::CacheRequest(AWSRequestModel request) {
    if (!statics(engine()).isCache) return;
    CacheFile().Append(request.ToJsonLine() + "\n");
}

std::optional<AWSWrapper::CacheLines> AWSWrapper::ReadCacheLines() {
    const auto text = CacheFile().ReadAll();
    if (!text) return std::nullopt;
    CacheLines lines;
    lines.pieces = SplitLines(*text);
    std::vector<std::string>& pieces = lines.pieces;
    for (std::size_t i = 0; i < pieces.size();) {
        if (pieces[i].empty()) {
            ++i;
            continue;
        }
        auto read = AWSRequestModel::FromJsonLine(pieces[i]);
        if (read) {
            lines.oldest = *std::move(read);
            lines.oldestAt = i;
            break;
        }
        // The file is written only here, so such a line comes from outside damage; the line itself is
        // not logged, as it may hold a request body.
        engine().log().Warning("AWSWrapper: dropped a line of the request cache that is not a request (" +
                               read.error().message() + ")");
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        lines.droppedAny = true;
    }
    return lines;
}

std::optional<AWSRequestModel> AWSWrapper::DecacheRequest() {
    if (!statics(engine()).isCache) return std::nullopt;
    auto lines = ReadCacheLines();
    if (!lines) return std::nullopt;
    if (!lines->oldest) {
        CacheFile().Overwrite({});
        return std::nullopt;
    }
    lines->pieces.erase(lines->pieces.begin() + static_cast<std::ptrdiff_t>(lines->oldestAt));
    CacheFile().Overwrite(EachFollowedByLineFeed(lines->pieces));
    return std::move(lines->oldest);
}

std::optional<AWSWrapper::CachedRequest> AWSWrapper::PeekCachedRequest() {
    if (!statics(engine()).isCache) return std::nullopt;
    auto lines = ReadCacheLines();
    if (!lines) return std::nullopt;
    if (!lines->oldest) {
        CacheFile().Overwrite({});
        return std::nullopt;
    }
    if (lines->droppedAny) CacheFile().Overwrite(JoinedByLineFeeds(lines->pieces));
    return CachedRequest{*std::move(lines->oldest), lines->pieces[lines->oldestAt]};
}

void AWSWrapper::SettleReplay(const std::string& line, const std::optional<AWSRequestModel>& storeAgain) {
    if (!statics(engine()).isCache) return;
    const auto text = CacheFile().ReadAll();
    if (!text) return;
    // Live calls may have added lines meanwhile; the replayed one is still the first of its text.
    std::vector<std::string> pieces = SplitLines(*text);
    const auto replayed = std::find(pieces.begin(), pieces.end(), line);
    std::string rest;
    if (replayed != pieces.end()) {
        pieces.erase(replayed);
        rest = EachFollowedByLineFeed(pieces);
    } else {
        rest = JoinedByLineFeeds(pieces);
    }
    if (storeAgain) rest += AWSRequestModel(*storeAgain).ToJsonLine() + "\n";
    CacheFile().Overwrite(rest);
}

}  // namespace Orvanne::Net
