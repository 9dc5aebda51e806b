#pragma once

#include "StandinStore.h"
#include "platform/data/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace standin {

// An answer of the service: an HTTP status and a JSON body, or that body already written as text.
struct ServiceAnswer {
    ServiceAnswer(int status = 200, platform::Json body = {}, std::string text = {})
        : status(status), body(std::move(body)), text(std::move(text)) {}

    int status;
    platform::Json body;
    std::string text;  // sent instead of `body` when not empty

    // The body, read back from the text when it was written as one.
    platform::Json Body() const;
};

// The platform's web service, without the HTTP around it: each endpoint takes the parsed request
// body (none when it was not a JSON object) and answers with the members and result codes that the
// client reads. A request that lacks what an endpoint needs gets that endpoint's "missing required
// arguments" code.
class PlatformService {
  public:
    // The badge tags the badge event may report, and the game the stand-in knows.
    static constexpr const char* kGame = "orvannegames.pzr";

    using Clock = std::function<std::int64_t()>;  // Unix time in seconds
    PlatformService(StandinStore& store, Clock clock);

    ServiceAnswer Login(const platform::Json* request);
    ServiceAnswer GetProfile(const platform::Json* request);
    ServiceAnswer RegisterGame(const platform::Json* request);
    // `imageBase` is the origin under which the stand-in serves its images.
    ServiceAnswer Event(const platform::Json* request, const std::string& imageBase);
    ServiceAnswer RefreshToken(const platform::Json* request);
    ServiceAnswer SendCertificateEmail(const platform::Json* request);
    ServiceAnswer GetAd(const platform::Json* request, const std::string& imageBase);
    // The geocoding service's reverse lookup: "latlng" as "LAT,LON" and the service key.
    platform::Json Geocode(std::string_view latlng, std::string_view key, std::string_view expectedKey);

    // The ads and places every stand-in offers.
    void SeedContent();

    static std::string IsoTime(std::int64_t unixTime);

  private:
    std::optional<std::int64_t> AccessOwner(const platform::Json& request);

    StandinStore& store_;
    Clock clock_;
};

}  // namespace standin
