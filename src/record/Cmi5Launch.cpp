#include "record/Cmi5Launch.h"

#include "platform/http/HttpUrl.h"

#include <cctype>

namespace {

bool IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

platform::Result<Cmi5Launch> Cmi5Launch::From(std::string endpoint, std::string fetch,
                                              const std::string& actor, std::string registration,
                                              std::string activityId) {
    Cmi5Launch launch;
    while (endpoint.ends_with('/'))
        endpoint.pop_back();
    if (!platform::HttpUrl::IsHttpOrHttps(endpoint))
        return platform::Error("the launch's endpoint must be an http or https address, not \"" + endpoint +
                               "\"");
    if (!platform::HttpUrl::IsHttpOrHttps(fetch))
        return platform::Error("the launch's fetch must be an http or https address, not \"" + fetch + "\"");
    auto parsed = platform::ParseJson(actor);
    const platform::Json* account = parsed && parsed->isObject() ? parsed->Find("account") : nullptr;
    if (!account || !account->isObject() || !account->Find("homePage") || !account->Find("name") ||
        !account->Find("homePage")->isString() || !account->Find("name")->isString())
        return platform::Error("the launch's actor must be an Agent with an account (homePage and name)");
    if (!IsUuid(registration)) return platform::Error("the launch's registration must be a UUID");
    if (activityId.find(':') == std::string::npos)
        return platform::Error("the launch's activityId must be an IRI");
    launch.endpoint = std::move(endpoint);
    launch.fetch = std::move(fetch);
    launch.actor = *std::move(parsed);
    launch.registration = std::move(registration);
    launch.activityId = std::move(activityId);
    return launch;
}
