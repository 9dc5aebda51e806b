#pragma once

#include "net/ResultCode.h"
#include "net/WebComms.h"
#include "platform/data/Json.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

class AWSResponseModel;

// The kinds of request the client sends, one row each in ServiceEndpoint::All.
enum class Endpoint {
    Login,
    GetProfile,
    RegisterGame,
    BadgeEvent,
    GameData,
    RefreshToken,
    CertificateEmail,
    CertificateEmailAll,
    GetAd,
    COUNT
};

// Where the value of one member of a request body comes from.
enum class BodyValue {
    FirstArgument,
    SecondArgument,
    ThirdArgument,
    AccessToken,
    RefreshToken,
    Game,
    Zip,       // the postal code the ads are asked for
    AllGames,  // the word "all"
    // The first argument, a member fragment such as "\"events\":[...]", inserted as it is.
    Fragment,
};

struct BodyMember {
    std::string_view name;
    BodyValue value;
};

// One answer, read once for whichever handler takes it.
struct EndpointAnswer {
    const AWSResponseModel& response;
    int status;  // -1 when none arrived
    int code;    // the body's "code", 0 without one
    std::optional<platform::Json> body;
};

// One endpoint of the platform's web service: its path, how its body is built, where the hash of its
// latest request is kept, what its trace line says, and what its answer does. The request operations
// of WebComms send through a row; its dispatch hands each answer to the row that holds its hash.
struct ServiceEndpoint {
    using Arguments = std::array<std::string_view, 3>;
    using Handler = void (*)(platform::Engine& engine, const EndpointAnswer& answer);

    Endpoint kind;
    // The kind as the console client names it ("login", "badge-event").
    std::string_view name;
    std::string_view path;
    std::span<const BodyMember> members;
    // The trace line; the body follows it, with its secrets blanked, when `traceBody` is set.
    std::string_view trace;
    bool traceBody = false;
    // The hash of the latest request of this kind; none for the ad requests, whose hashes wait in
    // adHashStringMap until their answers come.
    std::string WebComms::Statics::*latestHash = nullptr;
    // Sending it starts a sign-in (sets loggingIn).
    bool startsSignIn = false;
    // Sending it initializes WebComms first when needed (the certificate e-mails do not).
    bool initializes = false;
    // A request that does not get through goes to the offline request cache when the deployment
    // switches the cache on for it (isCacheGameData).
    bool cacheable = false;
    // The answer is then also looked for among the waiting ad requests.
    bool thenAdAnswers = false;
    // The result codes that mean the request did what it asked.
    std::span<const ResultCode> successes;
    Handler handle;

    static std::span<const ServiceEndpoint> All();
    static const ServiceEndpoint& Of(Endpoint kind);
    // The first row that holds `hash` (the order of the dispatch); none when no row does.
    static const ServiceEndpoint* Holding(const WebComms::Statics& state, std::string_view hash);

    bool Holds(const WebComms::Statics& state, std::string_view hash) const;
    void Keep(WebComms::Statics& state, std::string hash) const;
    bool IsSuccess(int code) const;
    std::string Body(platform::Engine& engine, const Arguments& arguments) const;
};

}  // namespace Orvanne::Net
