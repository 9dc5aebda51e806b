#include "net/ResultCode.h"

#include <array>

namespace Orvanne::Net {

namespace {

using C = ResultCode;

// The spellings are the platform's own ("Ivalid access token" among them).
constexpr std::array kCodes{
    ResultCodeInfo{C::LoginSuccessful, "Log in Successful", true},
    ResultCodeInfo{C::LoginMissingArguments, "Missing required arguments", true},
    ResultCodeInfo{C::LoginDatabaseError, "Database error", true},
    ResultCodeInfo{C::InvalidEmailAddress, "Invalid email address", true},
    ResultCodeInfo{C::InvalidPassword, "Invalid password", true},
    ResultCodeInfo{C::ProfileSuccessful, "Get profile successful", true},
    ResultCodeInfo{C::ProfileMissingArguments, "Missing required arguments", true},
    ResultCodeInfo{C::ProfileDatabaseError, "Database error", true},
    ResultCodeInfo{C::ProfileInvalidAccessToken, "Invalid access token", true},
    ResultCodeInfo{C::ProfileNotFound, "Profile not found", true},
    ResultCodeInfo{C::GameRegistered, "Register game successful", true},
    ResultCodeInfo{C::RegisterMissingArguments, "Missing required arguments", true},
    ResultCodeInfo{C::RegisterDatabaseError, "Database error", true},
    ResultCodeInfo{C::RegisterInvalidAccessToken, "Invalid access token", true},
    ResultCodeInfo{C::GameNotFound, "Game not found", true},
    ResultCodeInfo{C::GameAlreadyRegistered, "Game already registered", true},
    ResultCodeInfo{C::EventSent, "Event send successful", true},
    ResultCodeInfo{C::EventMissingArguments, "Missing required arguments", true},
    ResultCodeInfo{C::EventInvalidArguments, "Invalid arguments", true},
    ResultCodeInfo{C::EventDatabaseError, "Database error", true},
    ResultCodeInfo{C::EventInvalidAccessToken, "Invalid access token", true},
    ResultCodeInfo{C::GameNotRegistered, "Game not registered", true},
    ResultCodeInfo{C::NoGameEventSchemas, "No game event schemas", true},
    ResultCodeInfo{C::InvalidGameEvents, "Invalid game events", true},
    ResultCodeInfo{C::TokenRefreshed, "Token refresh successful", true},
    ResultCodeInfo{C::RefreshMissingArguments, "Missing required arguments", true},
    ResultCodeInfo{C::RefreshDatabaseError, "Database error", true},
    ResultCodeInfo{C::RefreshInvalidAccessToken, "Ivalid access token", true},
    ResultCodeInfo{C::InvalidRefreshToken, "Invalid refresh token", true},
    ResultCodeInfo{C::CertificateSent, "Certificate email sent", false},
    ResultCodeInfo{C::CertificateMissingArguments, "Missing required arguments", false},
    ResultCodeInfo{C::CertificateInvalidEmailAddress, "Invalid email address", false},
    ResultCodeInfo{C::CertificateVexlerNotFound, "Vexler not found", false},
    ResultCodeInfo{C::CertificateGameNotFound, "Game not found", false},
    ResultCodeInfo{C::AdReturned, "Ad returned", false},
    ResultCodeInfo{C::AdMissingArguments, "Missing required arguments", false},
    ResultCodeInfo{C::AdNotFound, "Ad not found", false},
};

}  // namespace

std::span<const ResultCodeInfo> ResultCodes::All() {
    return kCodes;
}

std::string_view ResultCodes::Message(ResultCode code) {
    for (const ResultCodeInfo& row : kCodes) {
        if (row.code == code) return row.message;
    }
    return {};
}

}  // namespace Orvanne::Net
