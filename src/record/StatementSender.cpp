#include "record/StatementSender.h"

#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/LrsCredentials.h"
#include "platform/runtime/Engine.h"
#include "record/StatementFiles.h"
#include "record/XapiVocabulary.h"

using Orvanne::Net::AWSResponseModel;
using Orvanne::Net::AWSWrapper;

StatementSender::StatementSender(platform::Engine& engine, const StatementFiles& files)
    : engine_(engine), files_(files) {
    subscription_ = AWSWrapper::statics(engine_).onApiCallFinished.Add(
        [this](const AWSResponseModel& response) { OnAnswer(response); });
}

StatementSender::~StatementSender() {
    AWSWrapper::statics(engine_).onApiCallFinished.Remove(subscription_);
}

void StatementSender::SendWaiting() {
    // A call queued on a wrapper that went away with its scene is never answered.
    if (busy() && !AWSWrapper::statics(engine_).instance) inFlightRun_.clear();
    if (busy() || refused_) return;
    endpoint_ = engine_.Service<Orvanne::Net::DeploymentSettings>().lrsEndpoint;
    if (endpoint_.empty()) return;
    const auto credentials = Orvanne::Net::LrsCredentials::Load(engine_);
    if (!credentials) {
        if (!toldNoCredentials_) {
            engine_.log().Warning("The learning record store at " + endpoint_ +
                                  " has no key and secret here (brelvox lrs-credentials KEY gives them): "
                                  "the runs stay in " +
                                  files_.folder().string());
        }
        toldNoCredentials_ = true;
        return;
    }
    authorization_ = credentials->Authorization();
    auto runs = files_.Undelivered();
    if (!runs) {
        engine_.log().Warning("The recorded runs cannot be listed: " + runs.error().message());
        return;
    }
    waiting_.assign(runs->begin(), runs->end());
    if (waiting_.empty()) return;
    engine_.log().Message("Sending " + std::to_string(waiting_.size()) +
                          (waiting_.size() == 1 ? " recorded run" : " recorded runs") +
                          " to the learning record store at " + endpoint_);
    SendNext();
}

void StatementSender::SendNext() {
    while (!waiting_.empty()) {
        const std::string run = waiting_.front();
        waiting_.pop_front();
        auto statements = files_.Read(run);
        if (!statements) {
            engine_.log().Warning("The recorded run " + run +
                                  " cannot be read: " + statements.error().message());
            continue;
        }
        Orvanne::Net::HeaderMap headers;
        headers.Set("X-Experience-API-Version", std::string(XapiVocabulary::kVersion));
        headers.Set("Authorization", authorization_);
        // The platform's API key is the platform's alone: an empty entry keeps the queue from adding it.
        headers.Set(AWSWrapper::statics(engine_).apiKeyAlias, "");
        inFlightRun_ = run;
        inFlightHash_.clear();
        queueing_ = true;
        const std::string hash = AWSWrapper::ApiCall(
            engine_, Orvanne::Net::AWSRequestModel("/statements", "", headers, *std::move(statements), "POST",
                                                   false, endpoint_ + "/statements"));
        queueing_ = false;
        if (busy()) inFlightHash_ = hash;
        return;
    }
}

void StatementSender::OnAnswer(const AWSResponseModel& response) {
    if (!busy() || (!queueing_ && response.apiHash != inFlightHash_)) return;
    const std::string run = std::exchange(inFlightRun_, {});
    inFlightHash_.clear();
    Handle(run, response);
}

void StatementSender::Handle(const std::string& run, const AWSResponseModel& response) {
    const int status = response.GetStatusCode();
    if ((status >= 200 && status < 300) || status == 409) {
        if (const auto marked = files_.MarkDelivered(run); !marked) {
            // Sent again at the next start, the run is still kept once by the store.
            engine_.log().Warning(
                "The run " + run +
                " went to the learning record store, but that cannot be noted: " + marked.error().message());
        }
        engine_.log().Message((status == 409
                                   ? "The learning record store already holds the statements of the run "
                                   : "The learning record store took the statements of the run ") +
                              run);
        SendNext();
        return;
    }
    if (status >= 400 && status < 500) {
        refused_ = true;
        const bool credentials = status == 401 || status == 403;
        engine_.log().Error("The learning record store at " + endpoint_ +
                            " refused the statements of the run " + run + " (HTTP " + std::to_string(status) +
                            ")" +
                            (credentials ? ", check its key and secret (brelvox lrs-credentials KEY)" : "") +
                            ": " + StaysText());
        waiting_.clear();
        return;
    }
    const std::string why = status > 0              ? "HTTP " + std::to_string(status)
                            : response.ranOutOfTime ? std::string("timed out")
                                                    : std::string("no answer");
    engine_.log().Warning("The learning record store at " + endpoint_ + " did not take the run " + run +
                          " (" + why + "): " + StaysText() + ", to be sent again later");
    waiting_.clear();
}

std::string StatementSender::StaysText() const {
    const std::size_t count = waiting_.size() + 1;
    return (count == 1 ? std::string("it stays") : std::to_string(count) + " runs stay") + " in " +
           files_.folder().string();
}
