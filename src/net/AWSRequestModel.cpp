#include "net/AWSRequestModel.h"

namespace Orvanne::Net {

using platform::Json;

AWSRequestModel::AWSRequestModel(std::string api_url, std::string api_parameters,
                                 const std::optional<HeaderMap>& api_header, std::string api_payload,
                                 std::string api_method, bool is_cached, std::string _basicGETOverrideURL)
    : apiUrl(std::move(api_url)),
      apiParameters(std::move(api_parameters)),
      apiHeader(api_header ? SerializableDictionay<std::string, std::string>(*api_header)
                           : SerializableDictionay<std::string, std::string>()),
      apiPayload(std::move(api_payload)),
      apiMethod(std::move(api_method)),
      isCached(is_cached),
      basicGETOverrideURL(std::move(_basicGETOverrideURL)) {}

void AWSRequestModel::OnBeforeSerialize() {
    apiHeader.OnBeforeSerialize();
    apiHeaderShadow = apiHeader.ToJson().Dump();
}

void AWSRequestModel::OnAfterDeserialize() {
    const auto shadow = platform::ParseJson(apiHeaderShadow);
    const auto headers =
        shadow ? SerializableDictionay<std::string, std::string>::FromJson(*shadow) : std::nullopt;
    apiHeader = headers ? *headers : SerializableDictionay<std::string, std::string>();
}

std::string AWSRequestModel::ToJsonLine() {
    OnBeforeSerialize();
    Json line = Json::MakeObject();
    line.AddMember("apiUrl", apiUrl);
    line.AddMember("apiParameters", apiParameters);
    line.AddMember("apiHeader", apiHeader.ToJson());
    line.AddMember("apiPayload", apiPayload);
    line.AddMember("apiMethod", apiMethod);
    line.AddMember("isCached", isCached);
    line.AddMember("apiHeaderShadow", apiHeaderShadow);
    line.AddMember("shadowHash", shadowHash);
    line.AddMember("basicGETOverrideURL", basicGETOverrideURL);
    return line.Dump();
}

namespace {

platform::Result<void> ReadString(const Json& object, std::string_view name, std::string& out) {
    const Json* member = object.Find(name);
    if (!member) return {};
    if (!member->isString()) return platform::Error("\"" + std::string(name) + "\" is not a string");
    out = member->AsString();
    return {};
}

}  // namespace

platform::Result<AWSRequestModel> AWSRequestModel::FromJsonLine(std::string_view line) {
    const auto parsed = platform::ParseJson(line);
    if (!parsed) return platform::Error("not JSON: " + parsed.error().message);
    const Json& object = *parsed;
    if (!object.isObject()) return platform::Error("not a JSON object");
    AWSRequestModel request;
    TRY(ReadString(object, "apiUrl", request.apiUrl));
    TRY(ReadString(object, "apiParameters", request.apiParameters));
    TRY(ReadString(object, "apiPayload", request.apiPayload));
    TRY(ReadString(object, "apiMethod", request.apiMethod));
    TRY(ReadString(object, "apiHeaderShadow", request.apiHeaderShadow));
    TRY(ReadString(object, "shadowHash", request.shadowHash));
    TRY(ReadString(object, "basicGETOverrideURL", request.basicGETOverrideURL));
    if (const Json* cached = object.Find("isCached")) {
        if (!cached->isBool()) return platform::Error("\"isCached\" is not true or false");
        request.isCached = cached->AsBool();
    }
    if (request.apiUrl.empty() || request.apiUrl.front() != '/')
        return platform::Error("no \"apiUrl\" path beginning with \"/\"");
    request.OnAfterDeserialize();
    return request;
}

}  // namespace Orvanne::Net
