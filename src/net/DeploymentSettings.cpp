#include "net/DeploymentSettings.h"

#include "net/AWSWrapper.h"
#include "net/GetZipCode.h"
#include "net/WebComms.h"
#include "platform/data/Json.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/CheckedFile.h"
#include "platform/storage/CredentialStore.h"

#include <cstdlib>

namespace Orvanne::Net {

using platform::Error;
using platform::Json;

namespace {

struct Field {
    const char* member;
    const char* variable;
    std::string DeploymentSettings::*value;
    bool isAddress;
};

const Field kFields[] = {
    {"apiBase", DeploymentSettings::kApiBaseVariable, &DeploymentSettings::apiBase, true},
    {"apiKey", "BRELVOX_API_KEY", &DeploymentSettings::apiKey, false},
    {"profileSite", "BRELVOX_PROFILE_SITE", &DeploymentSettings::profileSite, true},
    {"geocodingBase", "BRELVOX_GEOCODING_BASE", &DeploymentSettings::geocodingBase, true},
    {"geocodingKey", "BRELVOX_GEOCODING_KEY", &DeploymentSettings::geocodingKey, false},
    {"caFile", "BRELVOX_CA_FILE", &DeploymentSettings::caFile, false},
    {"credentialStorage", nullptr, &DeploymentSettings::credentialStorage, false},
    {"lrsEndpoint", nullptr, &DeploymentSettings::lrsEndpoint, true},
};

// "https://key:secret@host/...": credentials that would sit in the settings file and in every traced
// address.
bool CarriesCredentials(std::string_view address) {
    const std::size_t hostStart = address.find("//");
    if (hostStart == std::string_view::npos) return false;
    const std::string_view authority =
        address.substr(hostStart + 2, address.find_first_of("/?#", hostStart + 2) - (hostStart + 2));
    return authority.find('@') != std::string_view::npos;
}

std::string WithoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

platform::Result<void> ReadFile(const std::string& file, platform::SymbolicLinks links,
                                DeploymentSettings& settings) {
    // Anything but a regular file is refused, and a link unless the user named the file.
    const auto text = platform::CheckedFile::Read(file, DeploymentSettings::kMaxFileBytes, links);
    if (!text) return Error("cannot read the settings file " + file + ": " + text.error().message());
    const auto parsed = platform::ParseJson(*text);
    if (!parsed || !parsed->isObject()) {
        return Error(
            "the settings file " + file + " is not a JSON object" +
            (parsed ? ""
                    : " (line " + std::to_string(parsed.error().line) + ": " + parsed.error().message + ")"));
    }
    const Json& document = *parsed;
    for (const Field& field : kFields) {
        const Json* member = document.Find(field.member);
        if (!member) continue;
        if (!member->isString())
            return Error("\"" + std::string(field.member) + "\" in " + file + " is not a string");
        settings.*field.value = member->AsString();
    }
    for (const auto& [member, flag] : {std::pair{"traceApiCalls", &DeploymentSettings::traceApiCalls},
                                       std::pair{"requestCache", &DeploymentSettings::requestCache},
                                       std::pair{"recordName", &DeploymentSettings::recordName}}) {
        const Json* value = document.Find(member);
        if (!value) continue;
        if (!value->isBool())
            return Error("\"" + std::string(member) + "\" in " + file + " is not true or false");
        settings.*flag = value->AsBool();
    }
    if (const Json* pixels = document.Find("maxImagePixels")) {
        if (!pixels->isInteger() || pixels->AsInt() <= 0)
            return Error("\"maxImagePixels\" in " + file + " is not a whole number above 0");
        settings.maxImagePixels = pixels->AsInt();
    }
    if (const Json* retries = document.Find("lrsRetries")) {
        if (!retries->isInteger() || retries->AsInt() < 0)
            return Error("\"lrsRetries\" in " + file + " is not a whole number, 0 or more");
        settings.lrsRetries = retries->AsInt();
    }
    return {};
}

}  // namespace

std::optional<std::string> DeploymentSettings::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

platform::Result<DeploymentSettings> DeploymentSettings::Load(const std::string& file,
                                                              const std::string& apiBaseOverride,
                                                              const Environment& environment,
                                                              platform::SymbolicLinks links) {
    DeploymentSettings settings;
    if (!file.empty()) TRY(ReadFile(file, links, settings));
    for (const Field& field : kFields) {
        if (!field.variable || !environment) continue;
        if (auto value = environment(field.variable); value && !value->empty())
            settings.*field.value = *value;
    }
    if (!apiBaseOverride.empty()) settings.apiBase = apiBaseOverride;
    for (const Field& field : kFields) {
        if (!field.isAddress) continue;
        std::string& address = settings.*field.value;
        address = WithoutTrailingSlashes(address);
        if (!address.empty() && !platform::HttpUrl::IsHttpOrHttps(address))
            return Error(std::string(field.member) + " must be an http or https address, not \"" + address +
                         "\"");
    }
    if (CarriesCredentials(settings.lrsEndpoint))
        return Error("lrsEndpoint must not hold a key or secret: give them with brelvox lrs-credentials KEY");
    if (!platform::CredentialStore::ParseKind(settings.credentialStorage) ||
        settings.credentialStorage == "memory")
        return Error("credentialStorage must be \"auto\", \"secret-service\" or \"file\"");
    return settings;
}

void DeploymentSettings::Apply(platform::Engine& engine) const {
    engine.log().Blank(apiKey);
    engine.log().Blank(geocodingKey);
    AWSWrapper::Statics& wrapper = AWSWrapper::statics(engine);
    wrapper.rootUrl = apiBase;
    wrapper.apiKey = apiKey;
    wrapper.isLog = traceApiCalls;
    wrapper.isCache = requestCache;
    WebComms::Statics& comms = WebComms::statics(engine);
    comms._key = apiKey;
    comms.isCacheGameData = requestCache;
    if (comms.initialized) comms._headers.Set("x-api-key", apiKey);
    GetZipCode::Statics& location = GetZipCode::statics(engine);
    location.geocodingBase = geocodingBase;
    location.geocodingKey = geocodingKey;
    engine.Service<DeploymentSettings>() = *this;
}

std::string DeploymentSettings::ToJsonText() const {
    Json document = Json::MakeObject();
    for (const Field& field : kFields) {
        if (!(this->*field.value).empty()) document.AddMember(field.member, this->*field.value);
    }
    document.AddMember("traceApiCalls", traceApiCalls);
    document.AddMember("requestCache", requestCache);
    document.AddMember("recordName", recordName);
    document.AddMember("maxImagePixels", maxImagePixels);
    document.AddMember("lrsRetries", lrsRetries);
    return document.Dump();
}

}  // namespace Orvanne::Net
