#include "net/WebComms.h"

#include "net/APIErrorMessages.h"
#include "net/AWSWrapper.h"
#include "net/AccountCalls.h"
#include "net/AdManagerCalls.h"
#include "net/SecretRedaction.h"
#include "net/ServiceEndpoint.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/UpwardCalls.h"

#include <charconv>

namespace Orvanne::Net {

using platform::Json;

WebComms::Statics& WebComms::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

void WebComms::Init(platform::Engine& engine) {
    Statics& state = statics(engine);
    if (state.initialized) return;
    state.initialized = true;
    state._headers.Clear();
    state._headers.Set("content-type", "application/json");
    state._headers.Set("x-api-key", state._key);
    state.subscription = AWSWrapper::statics(engine).onApiCallFinished.Add(
        [&engine](const AWSResponseModel& response) { OnAPICallFinishedCallback(engine, response); });
    state.adHashStringMap.clear();
    APIErrorMessages::Init(engine);
}

void WebComms::UnInit(platform::Engine& engine) {
    Statics& state = statics(engine);
    state.initialized = false;
    state._headers.Clear();
    AWSWrapper::statics(engine).onApiCallFinished.Remove(state.subscription);
    state.subscription = 0;
    APIErrorMessages::UnInit(engine);
}

void WebComms::InitIfNeeded(platform::Engine& engine) {
    if (!statics(engine).initialized) Init(engine);
}

bool WebComms::LoggedIn(platform::Engine& engine) {
    const Statics& state = statics(engine);
    if (!state.accessToken || state.accessToken->empty()) return false;
    AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine);
    return account && !account->GetVxid().empty();
}

void WebComms::ClearLogin(platform::Engine& engine) {
    Statics& state = statics(engine);
    state.accessToken = std::string();
    state.refreshToken = std::string();
}

void WebComms::BasicLogout(platform::Engine& engine) {
    Statics& state = statics(engine);
    state.accessToken.reset();
    state.accessTokenExpireTime.reset();
    if (AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine)) account->ClearVexler();
    if (AdManagerCalls* ads = platform::UpwardCalls::To<AdManagerCalls>(engine)) ads->LogOut();
}

int WebComms::ResultCodeOf(std::string_view body) {
    const auto parsed = platform::ParseJson(body);
    const Json* code = parsed ? parsed->Find("code") : nullptr;
    if (!code) return 0;
    const std::string text = code->AsText();
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

std::string WebComms::Send(platform::Engine& engine, Endpoint kind,
                           const std::array<std::string_view, 3>& arguments) {
    const ServiceEndpoint& endpoint = ServiceEndpoint::Of(kind);
    if (endpoint.initializes) InitIfNeeded(engine);
    Statics& state = statics(engine);
    // Whoever set the tokens (a sign-in, the stored ones), no log line shows them from now on.
    engine.log().Blank(state.accessToken.value_or(""));
    engine.log().Blank(state.refreshToken.value_or(""));
    const std::string body = endpoint.Body(engine, arguments);
    std::string trace(endpoint.trace);
    if (endpoint.traceBody) trace += SecretRedaction::Redact(body);
    engine.log().Message(trace);
    const bool cached = endpoint.cacheable && state.isCacheGameData;
    std::string hash = AWSWrapper::ApiCall(
        engine, AWSRequestModel(std::string(endpoint.path), "", state._headers, body, "POST", cached, ""));
    endpoint.Keep(state, hash);
    if (endpoint.startsSignIn) state.loggingIn = true;
    return hash;
}

void WebComms::BasicLogin(platform::Engine& engine, std::string_view username, std::string_view password) {
    engine.log().Blank(password);
    Send(engine, Endpoint::Login, {username, password, {}});
}

void WebComms::GetProfile(platform::Engine& engine) {
    Send(engine, Endpoint::GetProfile, {});
}

void WebComms::RegisterGame(platform::Engine& engine) {
    Send(engine, Endpoint::RegisterGame, {});
}

void WebComms::SendBadgeEvent(platform::Engine& engine, std::string_view eventData) {
    Send(engine, Endpoint::BadgeEvent, {eventData, {}, {}});
}

void WebComms::SendGameData(platform::Engine& engine, std::string_view gameData) {
    Send(engine, Endpoint::GameData, {gameData, {}, {}});
}

void WebComms::RequestRefreshToken(platform::Engine& engine) {
    Send(engine, Endpoint::RefreshToken, {});
}

void WebComms::SendCertificateEmail(platform::Engine& engine, std::string_view email,
                                    std::string_view firstName, std::string_view vxid) {
    Send(engine, Endpoint::CertificateEmail, {email, firstName, vxid});
}

void WebComms::SendCertificateEmailAll(platform::Engine& engine, std::string_view email,
                                       std::string_view firstName, std::string_view vxid) {
    Send(engine, Endpoint::CertificateEmailAll, {email, firstName, vxid});
}

void WebComms::SendGetAdRequest(platform::Engine& engine, std::string_view AdID) {
    Send(engine, Endpoint::GetAd, {AdID, {}, {}});
}

void WebComms::OnAPICallFinishedCallback(platform::Engine& engine, const AWSResponseModel& response) {
    const auto parsed = platform::ParseJson(response.apiResponse);
    const EndpointAnswer answer{response, response.GetStatusCode(), ResultCodeOf(response.apiResponse),
                                parsed ? std::optional<Json>(*parsed) : std::nullopt};
    engine.log().Message("OnAPICallFinishedCallback for: " + response.apiHash +
                         "  SC: " + std::to_string(answer.status) +
                         " result: " + SecretRedaction::Redact(response.apiResponse));
    const Statics& state = statics(engine);
    const ServiceEndpoint* endpoint = ServiceEndpoint::Holding(state, response.apiHash);
    if (!endpoint) return;
    endpoint->handle(engine, answer);
    const ServiceEndpoint& ads = ServiceEndpoint::Of(Endpoint::GetAd);
    if (endpoint->thenAdAnswers && ads.Holds(state, response.apiHash)) ads.handle(engine, answer);
}

}  // namespace Orvanne::Net
