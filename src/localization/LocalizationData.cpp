#include "localization/LocalizationData.h"

#include "platform/data/Json.h"

namespace Orvanne::Brelvox {

namespace {

std::string TextOf(const platform::Json& row, std::string_view name) {
    const platform::Json* member = row.Find(name);
    return member && member->isString() ? member->AsString() : std::string();
}

}  // namespace

platform::Result<LocalizationData> LocalizationData::Parse(std::string_view text) {
    const auto parsed = platform::ParseJson(text);
    if (!parsed) {
        return platform::Error(parsed.error().message + " (line " + std::to_string(parsed.error().line) +
                               ", column " + std::to_string(parsed.error().column) + ")");
    }
    if (!parsed->isObject()) return platform::Error("it is not a JSON object of text rows");
    LocalizationData data;
    const platform::Json* items = parsed->Find("items");
    if (!items || !items->isArray()) return data;
    for (const platform::Json& row : items->AsArray()) {
        if (!row.isObject()) continue;
        LocalizationItem& item = data.items.emplace_back();
        item.Key = TextOf(row, "Key");
        for (const LanguageRow& language : LanguageTable::Rows())
            item.texts[LanguageTable::IndexOf(language.language)] = TextOf(row, language.shellColumn);
    }
    return data;
}

}  // namespace Orvanne::Brelvox
