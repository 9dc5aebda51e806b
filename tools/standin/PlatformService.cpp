#include "PlatformService.h"

#include "net/ResultCode.h"

#include <sodium.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <vector>

namespace standin {

platform::Json ServiceAnswer::Body() const {
    if (text.empty()) return body;
    auto parsed = platform::ParseJson(text);
    return parsed ? *std::move(parsed) : platform::Json();
}

using platform::Json;

namespace {

constexpr std::int64_t kAccessLifetime = 60 * 60;
constexpr std::int64_t kRefreshLifetime = 30 * 24 * 60 * 60;

struct BadgeText {
    const char* tag;
    const char* title;
    const char* description;
    const char* titleSpanish;
    const char* descriptionSpanish;
};

const BadgeText kBadges[] = {
    {"issueSpotter", "Issue Spotter", "Spotted the issue in a construction scene.", "Detector de problemas",
     "Detectaste el problema en una escena de obra."},
    {"eyeForDetail", "Eye for Detail", "Found the issue in every scene of a phase.", "Ojo para el detalle",
     "Encontraste el problema en cada escena de una fase."},
    {"valdrenite", "Valdrenite", "Finished every phase of the inspection.", "Valdrenita",
     "Terminaste todas las fases de la inspecci\xc3\xb3n."},
};

using C = Orvanne::Net::ResultCode;

// The code in the service's own words ("message"), and the answer's data.
Json Answer(C code, std::optional<Json> data = std::nullopt) {
    Json body = Json::MakeObject();
    body.AddMember("code", Orvanne::Net::ToInt(code));
    body.AddMember("message", std::string(Orvanne::Net::ResultCodes::Message(code)));
    if (data) body.AddMember("data", std::move(*data));
    return body;
}

// A member that must be a non-empty string.
std::optional<std::string> Required(const Json* request, std::string_view name) {
    const Json* member = request ? request->Find(name) : nullptr;
    if (!member || !member->isString() || member->AsString().empty()) return std::nullopt;
    return member->AsString();
}

std::string NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char byte : bytes) {
        token += kHex[byte >> 4];
        token += kHex[byte & 0xF];
    }
    return token;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<double> ParseDegrees(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Json Component(const std::string& name, std::initializer_list<const char*> types) {
    Json component = Json::MakeObject();
    component.AddMember("long_name", name);
    component.AddMember("short_name", name);
    Json list = Json::MakeArray();
    for (const char* type : types)
        list.PushBack(Json(type));
    component.AddMember("types", std::move(list));
    return component;
}

Json GeocodeResult(const Place& place) {
    Json components = Json::MakeArray();
    components.PushBack(Component(place.street, {"route"}));
    components.PushBack(Component(place.city, {"locality", "political"}));
    components.PushBack(Component(place.region, {"administrative_area_level_1", "political"}));
    components.PushBack(Component(place.country, {"country", "political"}));
    if (!place.postalCode.empty()) components.PushBack(Component(place.postalCode, {"postal_code"}));
    Json location = Json::MakeObject();
    location.AddMember("lat", place.lat);
    location.AddMember("lng", place.lon);
    Json geometry = Json::MakeObject();
    geometry.AddMember("location_type", "APPROXIMATE");
    geometry.AddMember("location", std::move(location));
    Json result = Json::MakeObject();
    std::string address = place.street + ", " + place.city + ", " + place.region;
    if (!place.postalCode.empty()) address += " " + place.postalCode;
    result.AddMember("formatted_address", address + ", " + place.country);
    result.AddMember("geometry", std::move(geometry));
    Json types = Json::MakeArray();
    types.PushBack(Json("street_address"));
    result.AddMember("types", std::move(types));
    result.AddMember("address_components", std::move(components));
    return result;
}

Json GeocodeAnswer(std::string_view status, std::optional<Json> result = std::nullopt) {
    Json body = Json::MakeObject();
    Json results = Json::MakeArray();
    if (result) results.PushBack(std::move(*result));
    body.AddMember("results", std::move(results));
    body.AddMember("status", std::string(status));
    return body;
}

}  // namespace

PlatformService::PlatformService(StandinStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {}

std::string PlatformService::IsoTime(std::int64_t unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

std::optional<std::int64_t> PlatformService::AccessOwner(const Json& request) {
    const auto token = Required(&request, "accessToken");
    if (!token) return std::nullopt;
    return store_.TokenOwner("access", *token, clock_(), true);
}

ServiceAnswer PlatformService::Login(const Json* request) {
    const auto email = Required(request, "email");
    const auto password = Required(request, "password");
    if (!email || !password) return {200, Answer(C::LoginMissingArguments)};
    const auto account = store_.FindAccountByEmail(Lower(*email));
    if (!account) return {200, Answer(C::InvalidEmailAddress)};
    if (!store_.CheckPassword(account->email, *password)) return {200, Answer(C::InvalidPassword)};
    const std::int64_t now = clock_();
    const std::string access = NewToken();
    const std::string refresh = NewToken();
    store_.StoreToken("access", access, account->id, now + kAccessLifetime);
    store_.StoreToken("refresh", refresh, account->id, now + kRefreshLifetime);
    Json data = Json::MakeObject();
    data.AddMember("accessToken", access);
    data.AddMember("expireDate", IsoTime(now + kAccessLifetime));
    data.AddMember("refreshToken", refresh);
    data.AddMember("refreshTokenExpireDate", IsoTime(now + kRefreshLifetime));
    return {200, Answer(C::LoginSuccessful, std::move(data))};
}

ServiceAnswer PlatformService::GetProfile(const Json* request) {
    if (!Required(request, "accessToken")) return {200, Answer(C::ProfileMissingArguments)};
    const auto owner = AccessOwner(*request);
    if (!owner) return {200, Answer(C::ProfileInvalidAccessToken)};
    const auto account = store_.FindAccountById(*owner);
    if (!account) return {200, Answer(C::ProfileNotFound)};
    Json data = Json::MakeObject();
    data.AddMember("email", account->email);
    data.AddMember("firstName", account->firstName);
    data.AddMember("lastName", account->lastName);
    data.AddMember("zipCode", account->zipCode);
    data.AddMember("vxid", account->vxid);
    return {200, Answer(C::ProfileSuccessful, std::move(data))};
}

ServiceAnswer PlatformService::RegisterGame(const Json* request) {
    const auto game = Required(request, "game");
    if (!Required(request, "accessToken") || !game) return {200, Answer(C::RegisterMissingArguments)};
    const auto owner = AccessOwner(*request);
    if (!owner) return {200, Answer(C::RegisterInvalidAccessToken)};
    if (!store_.IsKnownGame(*game)) return {200, Answer(C::GameNotFound)};
    if (store_.RegisterGame(*owner, *game)) return {200, Answer(C::GameRegistered)};
    return {200, Answer(C::GameAlreadyRegistered)};
}

ServiceAnswer PlatformService::Event(const Json* request, const std::string& imageBase) {
    const auto game = Required(request, "game");
    const Json* events = request ? request->Find("events") : nullptr;
    if (!Required(request, "accessToken") || !game || !events) return {200, Answer(C::EventMissingArguments)};
    if (!events->isArray()) return {200, Answer(C::EventInvalidArguments)};
    const auto owner = AccessOwner(*request);
    if (!owner) return {200, Answer(C::EventInvalidAccessToken)};
    if (!store_.IsKnownGame(*game) || !store_.IsRegistered(*owner, *game))
        return {200, Answer(C::GameNotRegistered)};
    for (const Json& event : events->AsArray()) {
        const Json* name = event.Find("event");
        const Json* data = event.Find("data");
        if (!name || !name->isString() || !data || !data->isObject())
            return {200, Answer(C::InvalidGameEvents)};
    }
    const auto account = store_.FindAccountById(*owner);
    Json earned = Json::MakeArray();
    for (const Json& event : events->AsArray()) {
        const std::string& name = event.Find("event")->AsString();
        const Json& data = *event.Find("data");
        const BadgeText* badge = nullptr;
        for (const BadgeText& candidate : kBadges) {
            if (name == std::string(candidate.tag) + "Change") badge = &candidate;
        }
        if (!badge) {
            store_.RecordEvent({account ? account->vxid : "", *game, name, data.Dump()});
            continue;
        }
        const Json* completed = data.Find(std::string(badge->tag) + "Completed");
        if (!completed || !completed->AsBool() || !store_.AwardBadge(*owner, badge->tag)) continue;
        Json entry = Json::MakeObject();
        entry.AddMember("title", badge->title);
        entry.AddMember("description", badge->description);
        entry.AddMember("image", imageBase + "/images/badges/" + badge->tag + ".png");
        entry.AddMember("title_sp", badge->titleSpanish);
        entry.AddMember("description_sp", badge->descriptionSpanish);
        Json wrapped = Json::MakeObject();
        wrapped.AddMember("badge", std::move(entry));
        earned.PushBack(std::move(wrapped));
    }
    return {200, Answer(C::EventSent, std::move(earned))};
}

ServiceAnswer PlatformService::RefreshToken(const Json* request) {
    const auto access = Required(request, "accessToken");
    const auto refresh = Required(request, "refreshToken");
    if (!access || !refresh) return {200, Answer(C::RefreshMissingArguments)};
    const std::int64_t now = clock_();
    // The access token may have expired: that is what a refresh is for.
    const auto owner = store_.TokenOwner("access", *access, now, false);
    if (!owner) return {200, Answer(C::RefreshInvalidAccessToken)};
    const auto refreshOwner = store_.TokenOwner("refresh", *refresh, now, true);
    if (!refreshOwner || *refreshOwner != *owner) return {200, Answer(C::InvalidRefreshToken)};
    // The client goes on to ask for the profile with the access token it holds, so that one stays.
    store_.ExtendToken("access", *access, now + kAccessLifetime);
    Json data = Json::MakeObject();
    data.AddMember("accessToken", *access);
    data.AddMember("expireDate", IsoTime(now + kAccessLifetime));
    data.AddMember("refreshToken", *refresh);
    data.AddMember("refreshTokenExpireDate", IsoTime(now + kRefreshLifetime));
    return {200, Answer(C::TokenRefreshed, std::move(data))};
}

ServiceAnswer PlatformService::SendCertificateEmail(const Json* request) {
    const auto email = Required(request, "email");
    const auto firstName = Required(request, "firstName");
    const auto vxid = Required(request, "vxid");
    const auto gameID = Required(request, "gameID");
    if (!email || !firstName || !vxid || !gameID) return {200, Answer(C::CertificateMissingArguments)};
    const auto account = store_.FindAccountByVxid(*vxid);
    if (!account) return {200, Answer(C::CertificateVexlerNotFound)};
    // The request carries no token, so the certificate goes only to the address of the player it names.
    if (Lower(*email) != account->email) return {200, Answer(C::CertificateInvalidEmailAddress)};
    if (*gameID != "all" && !store_.IsKnownGame(*gameID)) return {200, Answer(C::CertificateGameNotFound)};
    const std::string scope = *gameID == "all" ? "all your games" : *gameID;
    store_.AddToOutbox({account->email, *firstName, *vxid, *gameID, "Your inspection training certificate",
                        "Hello " + *firstName + ", your certificate for " + scope + " is attached."});
    return {200, Answer(C::CertificateSent)};
}

ServiceAnswer PlatformService::GetAd(const Json* request, const std::string& imageBase) {
    const auto game = Required(request, "game");
    const auto adid = Required(request, "adid");
    if (!game || !adid) return {200, Answer(C::AdMissingArguments)};
    const Json* zipMember = request->Find("zip");
    const std::string zip = zipMember ? zipMember->AsText() : std::string();
    const auto ad = store_.FindAd(*adid, zip);
    if (!ad) return {200, Answer(C::AdNotFound)};
    Json data = Json::MakeObject();
    data.AddMember("adid", ad->adid);
    data.AddMember("Text", ad->text);
    data.AddMember("SponsorURL", ad->sponsorUrl);
    data.AddMember("URL", imageBase + "/images/ads/" + ad->image);
    data.AddMember("URL2", imageBase + "/images/ads/" + ad->image2);
    return {200, Answer(C::AdReturned, std::move(data))};
}

Json PlatformService::Geocode(std::string_view latlng, std::string_view key, std::string_view expectedKey) {
    if (key.empty() || key != expectedKey) {
        Json denied = GeocodeAnswer("REQUEST_DENIED");
        denied.AddMember("error_message", "The provided API key is invalid.");
        return denied;
    }
    const auto comma = latlng.find(',');
    const auto lat = comma == std::string_view::npos ? std::nullopt : ParseDegrees(latlng.substr(0, comma));
    const auto lon = comma == std::string_view::npos ? std::nullopt : ParseDegrees(latlng.substr(comma + 1));
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return GeocodeAnswer("INVALID_REQUEST");
    const Place* nearest = nullptr;
    double best = 1.0;  // degrees: farther than this, the stand-in knows no address
    const std::vector<Place> places = store_.Places();
    for (const Place& place : places) {
        const double distance = std::hypot(place.lat - *lat, place.lon - *lon);
        if (distance <= best) {
            best = distance;
            nearest = &place;
        }
    }
    if (!nearest) return GeocodeAnswer("ZERO_RESULTS");
    return GeocodeAnswer("OK", GeocodeResult(*nearest));
}

void PlatformService::SeedContent() {
    store_.UpsertAd("1001", "*",
                    {"1001", "Hard hats and vests for every crew.", "https://sponsor.example/safety-gear",
                     "tray-1001.png", "large-1001.png"});
    store_.UpsertAd("1001", "98104",
                    {"1001", "Seattle crews: safety gear delivered today.", "https://sponsor.example/seattle",
                     "tray-1001-seattle.png", "large-1001-seattle.png"});
    store_.UpsertAd("2002", "*",
                    {"2002", "Traffic cones, barrels and signs.", "https://sponsor.example/traffic",
                     "tray-2002.png", "large-2002.png"});
    store_.UpsertAd("3003", "*", {"3003", " ", " ", " ", " "});
    // The road-side sign of the traffic control sites.
    store_.UpsertAd("4004", "*",
                    {"4004", "Road work ahead: signs and arrow boards for hire.",
                     "https://sponsor.example/road-signs", "tray-4004.png", "large-4004.png"});
    store_.AddPlace({"Seattle", 47.6062, -122.3321, "5th Avenue", "Seattle", "WA", "United States", "98104"});
    store_.AddPlace(
        {"Austin", 30.2672, -97.7431, "Congress Avenue", "Austin", "TX", "United States", "78701"});
    store_.AddPlace(
        {"Madrid", 40.4168, -3.7038, "Calle Mayor", "Madrid", "Comunidad de Madrid", "Spain", "28013"});
    store_.AddPlace({"Open water", 0.0, -140.0, "Pacific Ocean", "None", "None", "None", ""});
}

}  // namespace standin
