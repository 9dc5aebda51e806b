#include "localization/LanguageTable.h"

namespace Orvanne::Brelvox {

const LanguageRow& LanguageTable::Of(Language language) {
    return kRows[IndexOf(language)];
}

std::optional<Language> LanguageTable::ByTag(std::string_view tag) {
    for (const LanguageRow& row : kRows) {
        if (row.tag == tag) return row.language;
    }
    return std::nullopt;
}

std::vector<std::string> LanguageTable::Tags() {
    std::vector<std::string> tags;
    for (const LanguageRow& row : kRows)
        tags.emplace_back(row.tag);
    return tags;
}

std::optional<Language> LanguageTable::ForSystem(platform::SystemLanguage system) {
    for (const LanguageRow& row : kRows) {
        if (row.system == system) return row.language;
    }
    return std::nullopt;
}

Language LanguageTable::After(Language language) {
    return kRows[(IndexOf(language) + 1) % kCount].language;
}

}  // namespace Orvanne::Brelvox
