#include "net/ServiceEndpoint.h"

#include "net/APIErrorMessages.h"
#include "net/AWSResponseModel.h"
#include "net/AccountCalls.h"
#include "net/AdManagerCalls.h"
#include "net/GetZipCode.h"
#include "net/SecretRedaction.h"
#include "net/ShellCalls.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/UpwardCalls.h"

#include <algorithm>

namespace Orvanne::Net {

using platform::Json;

namespace {

using V = BodyValue;
using S = WebComms::Statics;

void Trace(platform::Engine& engine, std::string_view text) {
    engine.log().Message(text);
}

std::string Message(platform::Engine& engine, int code) {
    return APIErrorMessages::GetErrorMessage(engine, code);
}

// The text of member `name` of the answer's "data" object; none when either is missing.
std::optional<std::string> DataText(const std::optional<Json>& body, std::string_view name) {
    const Json* data = body ? body->Find("data") : nullptr;
    const Json* member = data ? data->Find(name) : nullptr;
    if (!member) return std::nullopt;
    return member->AsText();
}

std::string ZipForAds(platform::Engine& engine) {
    AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine);
    if (WebComms::LoggedIn(engine) && account) return account->GetZipCode();
    const GetZipCode* location = GetZipCode::statics(engine).instance.get();
    return location ? location->zipCodeFromLocationServices : std::string();
}

// The tokens are taken whenever the status is 200, whatever the code: the shell asks for the profile
// only on a successful code.
void LoginAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    if (answer.status == 200) {
        state.accessToken = DataText(answer.body, "accessToken");
        state.accessTokenExpireTime = DataText(answer.body, "expireDate");
        state.refreshToken = DataText(answer.body, "refreshToken");
        state.refreshTokenExpireTime = DataText(answer.body, "refreshTokenExpireDate");
        engine.log().Blank(state.accessToken.value_or(""));
        engine.log().Blank(state.refreshToken.value_or(""));
        state.loginCode = answer.code;
        Trace(engine, "Login Code: " + std::to_string(state.loginCode));
    } else {
        Trace(engine, "Error for Login: " + std::to_string(answer.status));
    }
    if (ShellCalls* shell = platform::UpwardCalls::To<ShellCalls>(engine))
        shell->HandleLoginRequestResponse(answer.response.isTimeout, answer.status, state.loginCode);
}

void ProfileAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine);
    if (answer.status == 200) {
        state.getProfileCode = answer.code;
        if (answer.code == ResultCode::ProfileSuccessful) {
            if (account) account->ParseUserData(answer.response.apiResponse);
            WebComms::RegisterGame(engine);
            if (AdManagerCalls* ads = platform::UpwardCalls::To<AdManagerCalls>(engine)) ads->LogIn();
        } else {
            Trace(engine, Message(engine, answer.code));
            if (account) account->BadgeEventFailed();
        }
    } else {
        Trace(engine, "Error for GetProfile: " + std::to_string(answer.status));
    }
    if (ShellCalls* shell = platform::UpwardCalls::To<ShellCalls>(engine))
        shell->HandleGetProfileResponse(answer.response.isTimeout, answer.status, state.getProfileCode);
}

void RegistrationAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine);
    if (answer.status != 200) {
        Trace(engine, "Error for Register Game: " + std::to_string(answer.status));
        return;
    }
    state.registerGameCode = answer.code;
    Trace(engine, Message(engine, answer.code));
    if (answer.code == ResultCode::GameRegistered || answer.code == ResultCode::GameAlreadyRegistered) {
        if (account) {
            account->SendBadgeEvent();
            account->ReadyToShowBadges();
        }
    } else {
        Trace(engine, Message(engine, answer.code));
        if (account) account->BadgeEventFailed();
    }
}

void BadgeEventAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    AccountCalls* account = platform::UpwardCalls::To<AccountCalls>(engine);
    if (answer.status != 200) {
        if (account) account->BadgeEventFailed();
        Trace(engine, "SendEvent error: " + std::to_string(answer.status));
        return;
    }
    state.eventCode = answer.code;
    if (answer.code == ResultCode::EventSent) {
        if (account) account->ParseEventReturnData(answer.response.apiResponse);
    } else {
        if (account) account->BadgeEventFailed();
        Trace(engine, Message(engine, state.eventCode));
    }
}

void GameDataAnswered(platform::Engine&, const EndpointAnswer&) {}

// A successful refresh goes straight on to the profile, with the access token already held (the
// answer is not read for tokens); only a failure reaches the shell.
void RefreshAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    if (answer.status == 200) {
        state.eventCode = answer.code;
        if (answer.code == ResultCode::TokenRefreshed) {
            WebComms::GetProfile(engine);
            return;
        }
        Trace(engine, Message(engine, answer.code));
    } else {
        Trace(engine, "RequestRefreshToken error: " + std::to_string(answer.status));
    }
    if (ShellCalls* shell = platform::UpwardCalls::To<ShellCalls>(engine))
        shell->HandleRequestRefreshTokenResponse(answer.response.isTimeout, answer.status, answer.code);
}

void CertificateAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    ShellCalls* shell = platform::UpwardCalls::To<ShellCalls>(engine);
    if (answer.status != 200) {
        Trace(engine, "SendEvent error: " + std::to_string(answer.status));
        if (shell) shell->EmailFailed();
        return;
    }
    state.eventCode = answer.code;
    if (answer.code == ResultCode::CertificateSent) {
        Trace(engine, SecretRedaction::Redact(answer.response.apiResponse));
        if (shell) shell->EmailSentSuccessfully();
    } else {
        Trace(engine, Message(engine, answer.code));
        if (shell) shell->EmailFailed();
    }
}

void AdAnswered(platform::Engine& engine, const EndpointAnswer& answer) {
    S& state = WebComms::statics(engine);
    auto& waiting = state.adHashStringMap;
    waiting.erase(std::find(waiting.begin(), waiting.end(), answer.response.apiHash));
    if (answer.status != 200) return;
    state.eventCode = answer.code;
    if (answer.code != ResultCode::AdReturned) {
        Trace(engine, Message(engine, answer.code));
        return;
    }
    const Json* data = answer.body ? answer.body->Find("data") : nullptr;
    if (AdManagerCalls* manager = platform::UpwardCalls::To<AdManagerCalls>(engine))
        manager->ProcessReturnData(data ? *data : Json());
}

// The bodies keep their exact spacing: a blank after each colon, none after the commas.
constexpr BodyMember kLoginBody[] = {{"email", V::FirstArgument}, {"password", V::SecondArgument}};
constexpr BodyMember kTokenBody[] = {{"accessToken", V::AccessToken}};
constexpr BodyMember kRegisterBody[] = {{"accessToken", V::AccessToken}, {"game", V::Game}};
constexpr BodyMember kEventBody[] = {{"accessToken", V::AccessToken}, {"game", V::Game}, {"", V::Fragment}};
constexpr BodyMember kRefreshBody[] = {{"accessToken", V::AccessToken}, {"refreshToken", V::RefreshToken}};
constexpr BodyMember kCertificateBody[] = {{"email", V::FirstArgument},
                                           {"firstName", V::SecondArgument},
                                           {"vxid", V::ThirdArgument},
                                           {"gameID", V::AllGames}};
constexpr BodyMember kCertificateAllBody[] = {{"email", V::FirstArgument},
                                              {"firstName", V::SecondArgument},
                                              {"vxid", V::ThirdArgument},
                                              {"gameID", V::Game}};
constexpr BodyMember kAdBody[] = {{"game", V::Game}, {"adid", V::FirstArgument}, {"zip", V::Zip}};

constexpr ResultCode kLoggedIn[] = {ResultCode::LoginSuccessful};
constexpr ResultCode kProfileRead[] = {ResultCode::ProfileSuccessful};
constexpr ResultCode kRegistered[] = {ResultCode::GameRegistered, ResultCode::GameAlreadyRegistered};
constexpr ResultCode kEventSent[] = {ResultCode::EventSent};
constexpr ResultCode kRefreshed[] = {ResultCode::TokenRefreshed};
constexpr ResultCode kCertificateSent[] = {ResultCode::CertificateSent};
constexpr ResultCode kAdReturned[] = {ResultCode::AdReturned};

// In the order of the dispatch: an answer goes to the first row that holds its hash.
const ServiceEndpoint kEndpoints[] = {
    {.kind = Endpoint::Login,
     .name = "login",
     .path = "/vexlers/login",
     .members = kLoginBody,
     .trace = "Login Request: ",
     .traceBody = true,
     .latestHash = &S::authHash,
     .startsSignIn = true,
     .initializes = true,
     .successes = kLoggedIn,
     .handle = LoginAnswered},
    {.kind = Endpoint::GetProfile,
     .name = "profile",
     .path = "/vexlers/getprofile",
     .members = kTokenBody,
     .trace = "Get Profile Request: ",
     .traceBody = true,
     .latestHash = &S::profileHash,
     .initializes = true,
     .successes = kProfileRead,
     .handle = ProfileAnswered},
    {.kind = Endpoint::RegisterGame,
     .name = "register",
     .path = "/vexlers/registergame",
     .members = kRegisterBody,
     .trace = "Register Request: ",
     .traceBody = true,
     .latestHash = &S::registerHash,
     .initializes = true,
     .successes = kRegistered,
     .handle = RegistrationAnswered},
    {.kind = Endpoint::BadgeEvent,
     .name = "badge-event",
     .path = "/vexlers/event",
     .members = kEventBody,
     .trace = "Event Request: ",
     .traceBody = true,
     .latestHash = &S::eventHash,
     .initializes = true,
     .successes = kEventSent,
     .handle = BadgeEventAnswered},
    {.kind = Endpoint::GameData,
     .name = "data-event",
     .path = "/vexlers/event",
     .members = kEventBody,
     .trace = "Event Request: ",
     .traceBody = true,
     .latestHash = &S::gameDataHash,
     .initializes = true,
     .cacheable = true,
     .successes = kEventSent,
     .handle = GameDataAnswered},
    {.kind = Endpoint::RefreshToken,
     .name = "refresh",
     .path = "/vexlers/refreshtoken",
     .members = kRefreshBody,
     .trace = "Refresh Request",
     .latestHash = &S::refreshHash,
     .startsSignIn = true,
     .initializes = true,
     .successes = kRefreshed,
     .handle = RefreshAnswered},
    {.kind = Endpoint::CertificateEmail,
     .name = "certificate",
     .path = "/vexlers/sendcertificateemail",
     .members = kCertificateBody,
     .trace = "Email Certificate Request",
     .latestHash = &S::certificateHash,
     .thenAdAnswers = true,
     .successes = kCertificateSent,
     .handle = CertificateAnswered},
    {.kind = Endpoint::CertificateEmailAll,
     .name = "certificate",
     .path = "/vexlers/sendcertificateemail",
     .members = kCertificateAllBody,
     .trace = "Email Certificate Request",
     .latestHash = &S::certificateHash,
     .thenAdAnswers = true,
     .successes = kCertificateSent,
     .handle = CertificateAnswered},
    {.kind = Endpoint::GetAd,
     .name = "ad",
     .path = "/vexlers/getad",
     .members = kAdBody,
     .trace = "Ad Request: ",
     .traceBody = true,
     .initializes = true,
     .successes = kAdReturned,
     .handle = AdAnswered},
};
static_assert(std::size(kEndpoints) == static_cast<std::size_t>(Endpoint::COUNT));

}  // namespace

std::span<const ServiceEndpoint> ServiceEndpoint::All() {
    return kEndpoints;
}

const ServiceEndpoint& ServiceEndpoint::Of(Endpoint kind) {
    return kEndpoints[static_cast<std::size_t>(kind)];
}

const ServiceEndpoint* ServiceEndpoint::Holding(const WebComms::Statics& state, std::string_view hash) {
    for (const ServiceEndpoint& endpoint : kEndpoints) {
        if (endpoint.Holds(state, hash)) return &endpoint;
    }
    return nullptr;
}

bool ServiceEndpoint::Holds(const WebComms::Statics& state, std::string_view hash) const {
    if (latestHash) return state.*latestHash == hash;
    const auto& waiting = state.adHashStringMap;
    return std::find(waiting.begin(), waiting.end(), hash) != waiting.end();
}

void ServiceEndpoint::Keep(WebComms::Statics& state, std::string hash) const {
    if (latestHash) {
        state.*latestHash = std::move(hash);
    } else {
        state.adHashStringMap.push_back(std::move(hash));
    }
}

bool ServiceEndpoint::IsSuccess(int code) const {
    return std::any_of(successes.begin(), successes.end(),
                       [code](ResultCode success) { return code == success; });
}

std::string ServiceEndpoint::Body(platform::Engine& engine, const Arguments& arguments) const {
    const S& state = WebComms::statics(engine);
    const auto value = [&](BodyValue source) -> std::string {
        switch (source) {
            case V::FirstArgument:
            case V::Fragment:
                return std::string(arguments[0]);
            case V::SecondArgument:
                return std::string(arguments[1]);
            case V::ThirdArgument:
                return std::string(arguments[2]);
            case V::AccessToken:
                return state.accessToken.value_or("");
            case V::RefreshToken:
                return state.refreshToken.value_or("");
            case V::Game:
                return state._game;
            case V::Zip:
                return ZipForAds(engine);
            case V::AllGames:
                return "all";
        }
        return {};
    };
    std::string body = "{";
    for (const BodyMember& member : members) {
        if (body.size() > 1) body += ",";
        if (member.value == V::Fragment) {
            body += value(member.value);
        } else {
            body += "\"" + std::string(member.name) + "\": \"" + platform::JsonEscaped(value(member.value)) +
                    "\"";
        }
    }
    return body + "}";
}

}  // namespace Orvanne::Net
