#pragma once

#include "localization/Language.h"
#include "platform/system/SystemInfo.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanne::Brelvox {

// One language the game speaks, as every part of the system spells it.
struct LanguageRow {
    Language language;
    // The string tables' "lang" (assets/Strings/<tag>.xml), the catalogue's text members, --language,
    // the trainer's record.
    std::string_view tag;
    // The member of a row of the shell's text table (OBXLocalizationFile) that holds its texts.
    std::string_view shellColumn;
    // The device language that starts the game in it when the player has chosen none.
    platform::SystemLanguage system;
    // Its name in its own words, on the shell's language button.
    std::string_view ownName;
};

namespace language_detail {

// One row per Language, in the order of its values.
constexpr bool RowsInEnumOrder(std::span<const LanguageRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].language) != i) return false;
    }
    return rows.size() == platform::EnumTraits<Language>::entries.size();
}

}  // namespace language_detail

// Every language the game speaks, in the order the shell's language button goes through them; the
// first is the one texts fall back to. Adding a language is a row here (and its enumerator), its string
// table, its column of the shell's text table and its texts in the catalogue.
class LanguageTable {
  public:
    static constexpr std::array kRows{
        LanguageRow{Language::ENGLISH, "en", "English", platform::SystemLanguage::English, "English"},
        LanguageRow{Language::SPANISH, "es", "Spanish", platform::SystemLanguage::Spanish, "Español"},
    };
    static constexpr std::size_t kCount = kRows.size();

    static std::span<const LanguageRow> Rows() { return kRows; }
    static const LanguageRow& Of(Language language);
    // The language texts fall back to.
    static const LanguageRow& Fallback() { return kRows.front(); }
    static std::optional<Language> ByTag(std::string_view tag);
    // Every row's tag, in order.
    static std::vector<std::string> Tags();
    // The language a device set to `system` is spoken to in, if the game speaks it.
    static std::optional<Language> ForSystem(platform::SystemLanguage system);
    // The language after `language` on the shell's language button.
    static Language After(Language language);
    static std::size_t IndexOf(Language language) { return static_cast<std::size_t>(language); }
};

static_assert(language_detail::RowsInEnumOrder(LanguageTable::kRows),
              "one row per Language, in the order of its values");

}  // namespace Orvanne::Brelvox
