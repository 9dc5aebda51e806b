#include "net/GoogleGeoCodeResponse.h"

#include "platform/data/Json.h"

namespace Orvanne::Net {

using platform::Json;

namespace {

std::string TextOf(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    return member ? member->AsText() : std::string();
}

std::vector<std::string> TextsOf(const Json& object, std::string_view name) {
    std::vector<std::string> texts;
    if (const Json* array = object.Find(name)) {
        for (const Json& element : array->AsArray())
            texts.push_back(element.AsText());
    }
    return texts;
}

results ResultOf(const Json& json) {
    results result;
    result.formatted_address = TextOf(json, "formatted_address");
    result.types = TextsOf(json, "types");
    if (const Json* geometryJson = json.Find("geometry")) {
        result.geometry.location_type = TextOf(*geometryJson, "location_type");
        if (const Json* locationJson = geometryJson->Find("location")) {
            result.geometry.location.lat = TextOf(*locationJson, "lat");
            result.geometry.location.lng = TextOf(*locationJson, "lng");
        }
    }
    if (const Json* components = json.Find("address_components")) {
        for (const Json& componentJson : components->AsArray()) {
            address_component component;
            component.long_name = TextOf(componentJson, "long_name");
            component.short_name = TextOf(componentJson, "short_name");
            component.types = TextsOf(componentJson, "types");
            result.address_components.push_back(std::move(component));
        }
    }
    return result;
}

}  // namespace

std::optional<GoogleGeoCodeResponse> GoogleGeoCodeResponse::FromJson(std::string_view text) {
    const auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed->isObject()) return std::nullopt;
    GoogleGeoCodeResponse response;
    response.status = TextOf(*parsed, "status");
    if (const Json* list = parsed->Find("results")) {
        for (const Json& element : list->AsArray())
            response.results.push_back(ResultOf(element));
    }
    return response;
}

}  // namespace Orvanne::Net
