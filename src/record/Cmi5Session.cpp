#include "record/Cmi5Session.h"

#include "platform/http/Http.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "record/RunRecord.h"
#include "xapi/XapiVocabulary.h"

#include <algorithm>

using platform::Json;

namespace {

constexpr double kMostRetryWait = 30;

platform::HttpHeaderList XapiHeaders(const std::string& authorization) {
    return {{"X-Experience-API-Version", std::string(XapiVocabulary::kVersion)},
            {"Authorization", authorization},
            {"Content-Type", "application/json"}};
}

}  // namespace

Cmi5Session::Cmi5Session(platform::Engine& engine, const Cmi5Launch& launch, Leave leave)
    : engine_(engine), launch_(launch), leave_(std::move(leave)) {
    startedAt_ = engine_.time().preciseRealTime();
    StartFetch();
}

Cmi5Session::~Cmi5Session() = default;

bool Cmi5Session::busy() const {
    return stage_ != Stage::Failed && (!waiting_.empty() || !outbox_.empty() || transfer_ || ending_);
}

std::string Cmi5Session::AuthorizationHeader() const {
    return "Basic " + token_;
}

double Cmi5Session::SessionSeconds() const {
    return std::max(0.0, engine_.time().preciseRealTime() - startedAt_);
}

void Cmi5Session::Fail(const std::string& why) {
    stage_ = Stage::Failed;
    transfer_.GiveUp();
    engine_.log().Error("The cmi5 launch cannot go on: " + why + "; nothing more goes to " +
                        launch_.endpoint);
}

void Cmi5Session::StartFetch() {
    // cmi5's fetch is a POST without a body, answered once with the session's token.
    transfer_ = platform::Http::Of(engine_).client().Post(launch_.fetch, {}, {});
}

void Cmi5Session::Poll() {
    if (stage_ == Stage::Failed) return;
    if (!transfer_) {
        if (stage_ == Stage::Sending && engine_.time().preciseRealTime() >= retryAt_) SendNext();
        return;
    }
    if (!transfer_->isDone()) return;
    switch (stage_) {
        case Stage::Fetching:
            TokenCame();
            break;
        case Stage::ReadingLaunchData:
            LaunchDataCame();
            break;
        case Stage::Sending:
            Answered();
            break;
        case Stage::Failed:
            break;
    }
}

void Cmi5Session::TokenCame() {
    const int status = transfer_->status();
    auto answer = platform::ParseJson(transfer_->text());
    transfer_ = {};
    const Json* token = answer && answer->isObject() ? answer->Find("auth-token") : nullptr;
    if (status < 200 || status >= 300 || !token || !token->isString() || token->AsString().empty()) {
        Fail("the fetch address gave no session token (" +
             (status > 0 ? "HTTP " + std::to_string(status) : std::string("no answer")) + ")");
        return;
    }
    token_ = token->AsString();
    engine_.log().Blank(token_);
    engine_.log().Blank(AuthorizationHeader());
    stage_ = Stage::ReadingLaunchData;
    const std::string url = launch_.endpoint + "/activities/state?stateId=LMS.LaunchData&activityId=" +
                            platform::HttpUrl::Encode(launch_.activityId) +
                            "&agent=" + platform::HttpUrl::Encode(launch_.actor.Dump()) +
                            "&registration=" + platform::HttpUrl::Encode(launch_.registration);
    transfer_ = platform::Http::Of(engine_).client().Get(url, XapiHeaders(AuthorizationHeader()));
}

void Cmi5Session::LaunchDataCame() {
    const int status = transfer_->status();
    auto data = platform::ParseJson(transfer_->text());
    transfer_ = {};
    if (status < 200 || status >= 300 || !data || !data->isObject()) {
        Fail("LMS.LaunchData could not be read (" +
             (status > 0 ? "HTTP " + std::to_string(status) : std::string("no answer")) + ")");
        return;
    }
    const Json* context = data->Find("contextTemplate");
    statements_ = std::make_unique<Cmi5Statements>(launch_, context ? *context : Json::MakeObject());
    if (const Json* mastery = data->Find("masteryScore"); mastery && mastery->isNumber())
        masteryScore_ = std::clamp(mastery->AsDouble(), 0.0, 1.0);
    if (const Json* mode = data->Find("launchMode"); mode && mode->isString())
        normalMode_ = mode->AsString() == "Normal";
    if (const Json* back = data->Find("returnURL"); back && back->isString()) returnUrl_ = back->AsString();
    stage_ = Stage::Sending;
    engine_.log().Message("The cmi5 launch of " + launch_.activityId + " began (" +
                          (normalMode_ ? std::string("Normal") : std::string("Browse or Review")) + " mode)");
    waiting_.push_front(
        [](const Cmi5Statements& made) { return made.Initialized(std::chrono::system_clock::now()); });
    SendNext();
}

void Cmi5Session::Queue(std::function<Json(const Cmi5Statements&)> make) {
    waiting_.push_back(std::move(make));
    if (stage_ == Stage::Sending && !transfer_) SendNext();
}

void Cmi5Session::Recorded(const RunRecord& run, const Json& statements) {
    if (ending_ || ended_) return;
    Queue([statements](const Cmi5Statements& made) {
        Json allowed = Json::MakeArray();
        for (const Json& statement : statements.AsArray())
            allowed.PushBack(made.Allowed(statement));
        return allowed;
    });
    if (judged_ || run.ending == RunEnding::GivenUp) return;
    judged_ = true;
    const double scaled = static_cast<double>(run.found()) / std::max(run.minigamesPerRun, 1);
    const bool won = run.ending == RunEnding::Won;
    const double seconds = run.seconds;
    Queue([this, scaled, won, seconds](const Cmi5Statements& made) {
        Json judged = Json::MakeArray();
        // Browse and review launches are not judged (cmi5 9.3).
        if (!normalMode_) return judged;
        const bool passed = masteryScore_ ? scaled >= *masteryScore_ : won;
        const auto now = std::chrono::system_clock::now();
        judged.PushBack(made.Judged(passed, scaled, masteryScore_, seconds, now));
        judged.PushBack(made.Completed(seconds, now));
        return judged;
    });
}

void Cmi5Session::End() {
    if (ending_ || ended_ || stage_ == Stage::Failed) return;
    ending_ = true;
    const double seconds = SessionSeconds();
    Queue([seconds](const Cmi5Statements& made) {
        return made.Terminated(seconds, std::chrono::system_clock::now());
    });
}

void Cmi5Session::SendNext() {
    while (outbox_.empty() && !waiting_.empty()) {
        Json made = waiting_.front()(*statements_);
        waiting_.pop_front();
        if (made.isObject()) {
            Json one = Json::MakeArray();
            one.PushBack(std::move(made));
            made = std::move(one);
        }
        if (made.size() > 0) outbox_.push_back(made.Dump());
    }
    if (outbox_.empty()) {
        if (ending_) {
            ending_ = false;
            ended_ = true;
            engine_.log().Message("The cmi5 session ended" +
                                  (returnUrl_.empty() ? std::string() : "; back to " + returnUrl_));
            if (leave_) leave_(returnUrl_);
        }
        return;
    }
    transfer_ = platform::Http::Of(engine_).client().Post(launch_.endpoint + "/statements", outbox_.front(),
                                                          XapiHeaders(AuthorizationHeader()));
}

void Cmi5Session::Answered() {
    const int status = transfer_->status();
    transfer_ = {};
    if ((status >= 200 && status < 300) || status == 409) {
        outbox_.pop_front();
        retryWait_ = 1;
        SendNext();
        return;
    }
    if (status == 401 || status == 403 || (status >= 400 && status < 500 && status != 429)) {
        Fail("the LMS refused the statements (HTTP " + std::to_string(status) + ")");
        return;
    }
    // No answer, a 5xx or a 429: the same statements again after a wait, doubling up to half a minute.
    engine_.log().Warning("The LMS did not take the statements (" +
                          (status > 0 ? "HTTP " + std::to_string(status) : std::string("no answer")) +
                          "); they go again in " + std::to_string(static_cast<int>(retryWait_)) + " s");
    retryAt_ = engine_.time().preciseRealTime() + retryWait_;
    retryWait_ = std::min(retryWait_ * 2, kMostRetryWait);
}
