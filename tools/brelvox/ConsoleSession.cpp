#include "ConsoleSession.h"

#include "ConsoleReport.h"
#include "account/BadgeController.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "account/StoredTokens.h"
#include "net/APIErrorMessages.h"
#include "net/AWSWrapper.h"
#include "net/GetZipCode.h"
#include "net/ResultCode.h"
#include "net/ServiceEndpoint.h"
#include "net/WebComms.h"
#include "platform/assets/Texture.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

using Orvanne::Brelvox::BadgeController;
using Orvanne::Brelvox::CurrentVexler;
using Orvanne::Brelvox::EventManagerBase;
using Orvanne::Brelvox::StoredTokens;
using Orvanne::Net::AWSResponseModel;
using Orvanne::Net::AWSWrapper;
using Orvanne::Net::ResultCode;
using Orvanne::Net::WebComms;
using platform::Json;

namespace {

// How long queued badges may take to load, and a replay of the request cache to end, after the last
// answer; neither has a time-out of its own.
constexpr double kTrailingWorkSeconds = 30.0;

}  // namespace

ConsoleSession::ConsoleSession(platform::Engine& engine, const ConsoleOptions& options, std::FILE* out)
    : engine_(engine), options_(options), out_(out) {
    platform::UpwardCalls& calls = engine_.Service<platform::UpwardCalls>();
    calls.AnswerUntilWithdrawn<Orvanne::Net::ShellCalls>(*this);
    calls.AnswerUntilWithdrawn<Orvanne::Net::AdManagerCalls>(*this);
    // Answers are classified before the dispatch (which forgets an ad's hash) and printed after it.
    auto& finished = AWSWrapper::statics(engine_).onApiCallFinished;
    classifyHandler_ = finished.Add([this](const AWSResponseModel& response) { Classify(response); });
    WebComms::Init(engine_);
    printHandler_ = finished.Add([this](const AWSResponseModel& response) { Print(response); });
    logListener_ = engine_.log().AddListener([this](platform::LogLevel level, std::string_view text) {
        // Why a call did not get through (a refused certificate, a redirect elsewhere, no connection)
        // is told, as the answer's line can only say that it did not.
        constexpr std::string_view kWrapper = "AWSWrapper: ";
        if (level == platform::LogLevel::Warning && text.starts_with(kWrapper) &&
            text.find(" did not get through: ") != std::string_view::npos)
            TellUser(text.substr(kWrapper.size()));
    });
}

ConsoleSession::~ConsoleSession() {
    auto& finished = AWSWrapper::statics(engine_).onApiCallFinished;
    finished.Remove(classifyHandler_);
    finished.Remove(printHandler_);
    engine_.log().RemoveListener(logListener_);
    platform::UpwardCalls& calls = engine_.Service<platform::UpwardCalls>();
    calls.Withdraw<Orvanne::Net::ShellCalls>();
    calls.Withdraw<Orvanne::Net::AdManagerCalls>();
}

void ConsoleSession::PrintLine(const Json& line) {
    std::fprintf(out_, "%s\n", line.Dump().c_str());
    std::fflush(out_);
}

void ConsoleSession::Classify(const AWSResponseModel& response) {
    const Orvanne::Net::ServiceEndpoint* endpoint =
        Orvanne::Net::ServiceEndpoint::Holding(WebComms::statics(engine_), response.apiHash);
    endpointByHash_[response.apiHash] = endpoint;
    lastAdData_.reset();
}

void ConsoleSession::Print(const AWSResponseModel& response) {
    const Orvanne::Net::ServiceEndpoint* endpoint = endpointByHash_[response.apiHash];
    endpointByHash_.erase(response.apiHash);
    const std::string kind = endpoint ? std::string(endpoint->name) : "unknown";
    const int status = response.GetStatusCode();
    const int code = WebComms::ResultCodeOf(response.apiResponse);
    std::string message = Orvanne::Net::APIErrorMessages::GetErrorMessage(engine_, code);
    // Codes the client's table lacks (12200, 12300, ...) read better in the service's own words.
    if (message == Orvanne::Net::APIErrorMessages::kUnknown) {
        const auto body = platform::ParseJson(response.apiResponse);
        const Json* own = body ? body->Find("message") : nullptr;
        if (own && own->isString()) message = own->AsString();
    }
    const bool through = !response.isTimeout;
    Json line = Json::MakeObject();
    line.AddMember("request", kind);
    line.AddMember("status", status);
    line.AddMember("code", code);
    line.AddMember("message", message);
    line.AddMember("through", through);
    if (kind == "ad" && lastAdData_) line.AddMember("data", *lastAdData_);
    PrintLine(line);
    const bool succeeded = through && status == 200 && endpoint && endpoint->IsSuccess(code);
    // The command's outcome is that of its own answer, not of the answers that follow it.
    if (kind == options_.command) commandAnswerSucceeded_ = succeeded;
    if (endpoint && endpoint->kind == Orvanne::Net::Endpoint::BadgeEvent && succeeded) {
        const auto body = platform::ParseJson(response.apiResponse);
        const Json* data = body ? body->Find("data") : nullptr;
        expectedBadges_ += data ? static_cast<int>(data->size()) : 0;
    }
}

bool ConsoleSession::LoadStoredTokens() {
    const StoredTokens::Pair stored = StoredTokens::Read(engine_);
    WebComms::Statics& comms = WebComms::statics(engine_);
    comms.accessToken = stored.accessToken;
    comms.refreshToken = stored.refreshToken;
    return !stored.accessToken.empty();
}

platform::Result<void> ConsoleSession::Begin(const std::string& password) {
    const std::string& command = options_.command;
    if (command == "login") {
        signIn_ = SignIn::Manual;
        WebComms::BasicLogin(engine_, options_.email, password);
        platform::Storage::Of(engine_).preferences().SetString("BX_Email", options_.email);
        return {};
    }
    if (command == "geocode") {
        auto& location = engine_.scenes().CreateObject("GetZipCode").AddComponent<Orvanne::Net::GetZipCode>();
        location.GetAddress(static_cast<float>(options_.latitude), static_cast<float>(options_.longitude));
        return {};
    }
    if (command == "ad") {
        for (const std::string& id : options_.adIds)
            WebComms::SendGetAdRequest(engine_, id);
        return {};
    }
    const bool haveTokens = LoadStoredTokens();
    if (command == "logout") {
        WebComms::BasicLogout(engine_);
        if (const auto emptied = StoredTokens::WriteAccessToken(engine_, ""); !emptied)
            return platform::Error("the stored sign-in cannot be removed from this device: " +
                                   emptied.error().message());
        Json line = Json::MakeObject();
        line.AddMember("request", "logout");
        line.AddMember("signedOut", true);
        PrintLine(line);
        return {};
    }
    const std::string refresh = WebComms::statics(engine_).refreshToken.value_or("");
    if (!haveTokens || (command == "refresh" && refresh.empty()))
        return platform::Error("no stored sign-in on this device; run \"brelvox login EMAIL\" first");
    if (command == "refresh") {
        signIn_ = SignIn::StoredTokens;
        WebComms::RequestRefreshToken(engine_);
    } else if (command == "profile") {
        WebComms::GetProfile(engine_);
    } else if (command == "register") {
        WebComms::RegisterGame(engine_);
    } else if (command == "badge-event") {
        EventManagerBase::SendBadgeEvent(engine_);
    } else if (command == "data-event") {
        EventManagerBase::DataPairs pairs;
        for (const auto& [key, value] : options_.eventData)
            pairs.emplace_back(key, value);
        EventManagerBase::SendDataEvent(engine_, options_.eventName, pairs);
    } else if (command == "certificate") {
        // The certificate names the player, so the profile comes first.
        certificatePending_ = true;
        WebComms::GetProfile(engine_);
    }
    return {};
}

void ConsoleSession::HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) {
    if (responseTimeout) return UnsuccessfulLogin("Timeout");
    if (statusCode == 200) {
        if (responseCode == ResultCode::LoginSuccessful) {
            // A sign-in without an access token could not be kept or used.
            if (WebComms::statics(engine_).accessToken.value_or("").empty())
                return UnsuccessfulLogin("Login Error: the answer carries no access token");
            WebComms::GetProfile(engine_);
            return;
        }
        return UnsuccessfulLogin("Login Error: " +
                                 Orvanne::Net::APIErrorMessages::GetErrorMessage(engine_, responseCode));
    }
    if (statusCode == -1) return UnsuccessfulLogin("Unspecified error");
    UnsuccessfulLogin("Login error: " + std::to_string(statusCode));
}

void ConsoleSession::HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) {
    std::string failure;
    if (responseTimeout) {
        engine_.log().Message("Timeout on GetProfile()");
        failure = "Timeout on GetProfile()";
    } else if (statusCode != 200) {
        failure = "Couldn't get Profile. (Error code: " + std::to_string(statusCode) + ")";
    } else if (responseCode != ResultCode::ProfileSuccessful) {
        failure =
            "Get Profile Error: " + Orvanne::Net::APIErrorMessages::GetErrorMessage(engine_, responseCode);
    }
    if (!failure.empty()) {
        certificatePending_ = false;
        if (signIn_ != SignIn::None) return UnsuccessfulLogin(failure);
        TellUser(failure);
        return;
    }
    if (signIn_ != SignIn::None) FinishSignIn();
    if (certificatePending_) {
        certificatePending_ = false;
        const CurrentVexler::Statics& player = CurrentVexler::statics(engine_);
        const std::string email = player.emailAddr.value_or("");
        const std::string firstName = player.firstName.value_or("");
        if (options_.allGames) {
            WebComms::SendCertificateEmailAll(engine_, email, firstName, CurrentVexler::GetVxid(engine_));
        } else {
            WebComms::SendCertificateEmail(engine_, email, firstName, CurrentVexler::GetVxid(engine_));
        }
    }
}

void ConsoleSession::HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode,
                                                       int responseCode) {
    if (responseTimeout) engine_.log().Message("Timeout on RequestRefreshToken()");
    if (!responseTimeout && statusCode == 200) {
        if (responseCode != ResultCode::TokenRefreshed)
            UnsuccessfulLogin("Error signing in! Try signing in manually.");
        return;
    }
    UnsuccessfulLogin("Couldn't log in. (Error code: " + std::to_string(statusCode) + ")");
}

bool ConsoleSession::CommandSucceeded() const {
    const std::string& command = options_.command;
    if (command == "login" || command == "refresh") return signedIn_ && tokensKept_;
    if (command == "certificate") return emailSent_;
    if (command == "geocode") return geocoded_;
    if (command == "logout") return true;
    return commandAnswerSucceeded_;
}

void ConsoleSession::EmailSentSuccessfully() {
    emailSent_ = true;
    TellUser("the certificate e-mail was sent to " + CurrentVexler::statics(engine_).emailAddr.value_or(""));
}

void ConsoleSession::EmailFailed() {
    TellUser("the certificate e-mail was not sent");
}

// As the shell does after a successful sign-in: the tokens of a manual sign-in are kept; those of
// the stored-token sign-in are already kept.
void ConsoleSession::FinishSignIn() {
    if (signIn_ == SignIn::Manual) {
        const WebComms::Statics& comms = WebComms::statics(engine_);
        if (const auto kept =
                StoredTokens::Write(engine_, comms.accessToken.value_or(""), comms.refreshToken.value_or(""));
            !kept) {
            tokensKept_ = false;
            TellUser("the sign-in went through, but its tokens cannot be kept on this device (" +
                     kept.error().message() + "): no later command can use it");
        }
    }
    signIn_ = SignIn::None;
    signedIn_ = true;
    EventManagerBase::ReadyToShowBadges(engine_);
    WebComms::statics(engine_).loggingIn = false;
}

void ConsoleSession::UnsuccessfulLogin(const std::string& message) {
    engine_.log().Message(message);
    TellUser(message);
    if (const auto emptied = StoredTokens::Write(engine_, "", ""); !emptied)
        TellUser("the tokens stored before cannot be removed from this device: " + emptied.error().message());
    WebComms::ClearLogin(engine_);
    EventManagerBase::BadgeEventFailed(engine_);
    WebComms::statics(engine_).loggingIn = false;
    signIn_ = SignIn::None;
}

bool ConsoleSession::LiveWorkDone() const {
    const AWSWrapper* wrapper = AWSWrapper::statics(engine_).instance.get();
    const bool callsDone = !wrapper || (!wrapper->apiRoutine.IsRunning() && wrapper->apiQueue.empty());
    const auto* location = Orvanne::Net::GetZipCode::statics(engine_).instance.get();
    const bool geocodeDone =
        options_.command != "geocode" || !location || !location->addressRoutine.IsRunning();
    return callsDone && geocodeDone;
}

void ConsoleSession::RunUntilDone() {
    while (!LiveWorkDone())
        engine_.Step();
    const double trailingUntil = engine_.time().preciseRealTime() + kTrailingWorkSeconds;
    const auto badgesPending = [this] {
        const BadgeController* store = BadgeController::statics(engine_).instance.get();
        const int queued = store ? static_cast<int>(store->currentBadgesQueue.size()) : 0;
        return queued < expectedBadges_;
    };
    const auto replayRunning = [this] {
        const AWSWrapper* wrapper = AWSWrapper::statics(engine_).instance.get();
        return wrapper && wrapper->cacheRoutine.IsRunning();
    };
    while ((badgesPending() || replayRunning()) && engine_.time().preciseRealTime() < trailingUntil)
        engine_.Step();
}

void ConsoleSession::PrintBadges() {
    BadgeController* store = BadgeController::statics(engine_).instance.get();
    if (!store) return;
    while (const auto badge = BadgeController::GetLatestBadge(engine_)) {
        Json entry = Json::MakeObject();
        entry.AddMember("title", badge->title);
        entry.AddMember("description", badge->desc);
        entry.AddMember("title_sp", badge->title_sp);
        entry.AddMember("description_sp", badge->desc_sp);
        entry.AddMember("image", badge->image ? Json(std::to_string(badge->image->width()) + "x" +
                                                     std::to_string(badge->image->height()))
                                              : Json());
        Json line = Json::MakeObject();
        line.AddMember("badge", std::move(entry));
        PrintLine(line);
        BadgeController::ConfirmedViewedBadge(engine_, badge);
    }
}

int ConsoleSession::Run(const std::string& password) {
    if (auto begun = Begin(password); !begun) return ReportFailure(std::move(begun).error(), 1);
    RunUntilDone();
    if (options_.command == "geocode") {
        const auto* location = Orvanne::Net::GetZipCode::statics(engine_).instance.get();
        const std::string zip = location ? location->zipCodeFromLocationServices : std::string();
        Json line = Json::MakeObject();
        line.AddMember("request", "geocode");
        line.AddMember("zip", zip);
        PrintLine(line);
        geocoded_ = !zip.empty() && zip != Orvanne::Net::GetZipCode::kNotFound;
    }
    if (signedIn_) PrintBadges();
    return CommandSucceeded() ? 0 : 1;
}
