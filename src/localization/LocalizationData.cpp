#include "localization/LocalizationData.h"

#include "platform/data/Json.h"

namespace Orvanne::Brelvox {

namespace {

std::string TextOf(const platform::Json& row, std::string_view name) {
    const platform::Json* member = row.Find(name);
    return member && member->isString() ? member->AsString() : std::string();
}

}  // namespace

std::optional<LocalizationData> LocalizationData::Parse(std::string_view text) {
    const auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed->isObject()) return std::nullopt;
    LocalizationData data;
    const platform::Json* items = parsed->Find("items");
    if (!items || !items->isArray()) return data;
    for (const platform::Json& row : items->AsArray()) {
        if (!row.isObject()) continue;
        data.items.push_back({TextOf(row, "Key"), TextOf(row, "English"), TextOf(row, "Spanish")});
    }
    return data;
}

}  // namespace Orvanne::Brelvox
