#pragma once

#include "localization/LanguageTable.h"
#include "platform/runtime/Result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanne::Brelvox {

// One row of the shell's text table: a key and its text in each language, by the language's value.
struct LocalizationItem {
    std::string Key;
    std::array<std::string, LanguageTable::kCount> texts;

    const std::string& In(Language language) const { return texts[LanguageTable::IndexOf(language)]; }
};

// The shell's text table as the file "OBXLocalizationFile" holds it: {"items": [{"Key", "English",
// "Spanish"}, ...]}, a member per language named by its shellColumn. Members are read by name,
// case-sensitively; missing ones read as empty.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    // The table in `text`, or why it cannot be read (with the line and column when the JSON is at fault,
    // text nested too deeply among it).
    static platform::Result<LocalizationData> Parse(std::string_view text);
};

}  // namespace Orvanne::Brelvox
