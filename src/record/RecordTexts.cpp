/*
 * Collects the texts of a key in the table's languages into JSON objects keyed by language tag.
 * The map builders read through In, which remembers each answer for the life of the object, and
 * Fill puts values into the patterns.
 */
#include "record/RecordTexts.h"

#include "localization/LanguageTable.h"
#include "localization/Localizer.h"
#include "localization/ReferencePattern.h"
#include "platform/scene/EnumTraits.h"

#include <vector>

using platform::Json;

Json RecordTexts::LanguageMap(std::string_view key) const {
    Json map = Json::MakeObject();
    for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
        // A language without the text is left out rather than given an empty entry, so the map can
        // come back with no members.
        if (const auto& text = In(language.tag, key)) map.AddMember(std::string(language.tag), *text);
    }
    return map;
}

Json RecordTexts::LabelMap(std::string_view label) const {
    const auto reference = ReferencePattern().Find(label);
    // Only a label that is a reference from end to end is translated. One with other text around
    // the reference goes in unchanged under the current language, and an empty label gives an
    // empty object.
    if (reference && reference->whole == label) return LanguageMap(reference->token);
    Json map = Json::MakeObject();
    if (!label.empty()) map.AddMember(Localizer::CurrentLanguage(engine_), std::string(label));
    return map;
}

Json RecordTexts::MinigameName(SceneType scene, int phaseFolder) const {
    const std::string kind = "Enum/SceneType/" + platform::EnumName(scene);
    const std::string phase = std::to_string(phaseFolder);
    Json map = Json::MakeObject();
    for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows()) {
        // Both references stay valid although the second lookup may insert, because std::map does
        // not move its elements.
        const auto& pattern = In(language.tag, "Record/Activity/Minigame");
        const auto& name = In(language.tag, kind);
        if (pattern && name) map.AddMember(std::string(language.tag), Fill(*pattern, {*name, phase}));
    }
    return map;
}

const std::optional<std::string>& RecordTexts::In(std::string_view tag, std::string_view key) const {
    std::string both = std::string(tag) + '\n' + std::string(key);
    auto found = texts_.find(both);
    // A missing text is stored as an empty optional, so it is not looked up again either.
    if (found == texts_.end())
        found = texts_.emplace(std::move(both), Localizer::StringIn(engine_, tag, key)).first;
    return found->second;
}

std::string RecordTexts::Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> fills(values);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // Accepts exactly one digit between the braces, and only if a value exists for it. With
        // three values "{2}" is replaced, while "{3}" and "{12}" are copied as they stand.
        // Inserted values are not scanned, so braces inside them survive.
        if (close == i + 2 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            static_cast<std::size_t>(pattern[i + 1] - '0') < fills.size()) {
            text += fills[static_cast<std::size_t>(pattern[i + 1] - '0')];
            i = close;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
