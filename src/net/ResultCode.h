#pragma once

#include <span>
#include <string_view>

namespace Orvanne::Net {

// The result codes that the platform's answers carry in their member "code". They come in groups of
// one hundred, one group per kind of request; the code ending in 00 is that kind's success.
enum class ResultCode : int {
    None = 0,  // a body without a code

    LoginSuccessful = 10500,
    LoginMissingArguments = 10501,
    LoginDatabaseError = 10502,
    InvalidEmailAddress = 10503,
    InvalidPassword = 10504,

    ProfileSuccessful = 10600,
    ProfileMissingArguments = 10601,
    ProfileDatabaseError = 10602,
    ProfileInvalidAccessToken = 10603,
    ProfileNotFound = 10604,

    GameRegistered = 10700,
    RegisterMissingArguments = 10701,
    RegisterDatabaseError = 10702,
    RegisterInvalidAccessToken = 10703,
    GameNotFound = 10704,
    GameAlreadyRegistered = 10705,

    EventSent = 10800,
    EventMissingArguments = 10801,
    EventInvalidArguments = 10802,
    EventDatabaseError = 10803,
    EventInvalidAccessToken = 10804,
    GameNotRegistered = 10805,
    NoGameEventSchemas = 10806,
    InvalidGameEvents = 10807,

    TokenRefreshed = 10900,
    RefreshMissingArguments = 10901,
    RefreshDatabaseError = 10902,
    RefreshInvalidAccessToken = 10903,
    InvalidRefreshToken = 10904,

    CertificateSent = 12200,
    CertificateMissingArguments = 12201,
    CertificateInvalidEmailAddress = 12203,
    CertificateVexlerNotFound = 12204,
    CertificateGameNotFound = 12205,

    AdReturned = 12300,
    AdMissingArguments = 12301,
    AdNotFound = 12304,
};

// A code read from an answer (an int, since the service may send any number) against a known one.
constexpr bool operator==(int code, ResultCode known) {
    return code == static_cast<int>(known);
}

constexpr int ToInt(ResultCode code) {
    return static_cast<int>(code);
}

// One row per code: the service's own wording, and whether the client's message table
// (APIErrorMessages) knows it. The client's table stops at the token-refresh group, so the
// certificate and ad codes read there as the fallback message.
struct ResultCodeInfo {
    ResultCode code;
    std::string_view message;
    bool inClientTable;
};

class ResultCodes {
  public:
    static std::span<const ResultCodeInfo> All();
    // The service's wording of a code; empty for None.
    static std::string_view Message(ResultCode code);
};

}  // namespace Orvanne::Net
