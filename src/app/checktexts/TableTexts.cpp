#include "app/checktexts/TableTexts.h"

#include "account/Badge.h"
#include "account/CurrentVexler.h"
#include "ads/DynamicAd.h"
#include "localization/LanguageTable.h"
#include "localization/Localizer.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextInputField.h"
#include "shell/ui/BXBadgePopup.h"

#include <optional>

using Orvanne::Brelvox::CurrentVexler;
using Orvanne::Brelvox::LanguageTable;
using Orvanne::Brelvox::OBXLocalizationManager;

namespace {

// A pattern nests its fills at most this deep ("Norma: {0}" filled with a rule's name).
constexpr int kDepth = 3;

// Where the gap "{0}" ... "{9}" or "{address}" that starts at `at` ends (one past its "}"), if one does.
std::optional<std::size_t> GapEnd(std::string_view text, std::size_t at) {
    if (text[at] != '{') return std::nullopt;
    const std::size_t close = text.find('}', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(at + 1, close - at - 1);
    const bool digit = name.size() == 1 && name[0] >= '0' && name[0] <= '9';
    if (!digit && name != "address") return std::nullopt;
    return close + 1;
}

// The code point at `at` of UTF-8 text, and how many bytes it takes.
std::pair<char32_t, std::size_t> CodePoint(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (at + length > text.size()) return {lead, 1};
    char32_t point = length == 1 ? lead : lead & (0x3f >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (byte(at + i) & 0x3f);
    return {point, length};
}

bool IsLetter(char32_t point) {
    if ((point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z')) return true;
    // Latin letters with accents and the other alphabets; the punctuation, symbols and arrows between
    // them are not letters.
    return (point >= 0xc0 && point <= 0x24f && point != 0xd7 && point != 0xf7) ||
           (point >= 0x370 && point <= 0x1fff) || (point >= 0x3040 && point <= 0xd7ff);
}

}  // namespace

bool TableTexts::LanguageNeutral(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = CodePoint(text, at);
        if (IsLetter(point)) return false;
        at += length;
    }
    return true;
}

std::string TableTexts::Language() const {
    std::string language = Localizer::CurrentLanguage(engine_);
    if (const OBXLocalizationManager* shell = OBXLocalizationManager::statics(engine_).instance.get()) {
        const std::string_view shown = LanguageTable::Of(shell->GameLanguage()).tag;
        if (shown != language) language += ", but the shell speaks " + std::string(shown);
    }
    return language;
}

bool TableTexts::Holds(std::string_view text) {
    Refresh();
    return Holds(text, 0);
}

bool TableTexts::Holds(std::string_view text, int depth) {
    if (LanguageNeutral(text) || texts_.contains(text) || PlatformData(text)) return true;
    if (depth >= kDepth) return false;
    for (const Pattern& pattern : patterns_) {
        if (text.starts_with(pattern.pieces.front()) &&
            Fills(pattern, 1, text.substr(pattern.pieces.front().size()), depth + 1))
            return true;
    }
    return false;
}

// Whether `rest` is a gap's fill followed by pieces[piece] and so on to the end.
bool TableTexts::Fills(const Pattern& pattern, std::size_t piece, std::string_view rest, int depth) {
    const std::string& next = pattern.pieces[piece];
    const bool last = piece + 1 == pattern.pieces.size();
    for (std::size_t end = 1; end <= rest.size(); ++end) {
        const std::string_view after = rest.substr(end);
        if (!after.starts_with(next) || (last && after.size() != next.size())) continue;
        if (!Holds(rest.substr(0, end), depth)) continue;
        if (last || Fills(pattern, piece + 1, after.substr(next.size()), depth)) return true;
    }
    return false;
}

bool TableTexts::PlatformData(std::string_view text) const {
    const CurrentVexler::Statics& player = CurrentVexler::statics(engine_);
    for (const std::optional<std::string>& value :
         {player.firstName, player.lastName, player.emailAddr, player.zipCode, player.zipCodeLocServ}) {
        if (value && !value->empty() && *value == text) return true;
    }
    if (player.firstName && player.lastName && text == *player.firstName + " " + *player.lastName)
        return true;
    if (!text.empty() && text == CurrentVexler::GetInitials(engine_)) return true;
    // What the platform gave: a badge's words in the language shown, a sponsor's own text.
    if (const auto* popup = engine_.scenes().FindObjectOfType<Orvanne::Brelvox::UI::BXBadgePopup>()) {
        if (const auto& badge = popup->currentBadge) {
            for (const std::string* given : {&badge->title, &badge->desc, &badge->title_sp, &badge->desc_sp})
                if (!given->empty() && *given == text) return true;
        }
    }
    for (const auto* ad : engine_.scenes().FindObjectsOfType<Orvanne::Brelvox::DynamicAd>()) {
        if (ad->loadedText != ad->defaultText && ad->loadedText == text) return true;
    }
    // What the player typed.
    for (const platform::TextInputField* field :
         engine_.scenes().FindObjectsOfType<platform::TextInputField>()) {
        if (!field->text().empty() && field->text() == text) return true;
    }
    return false;
}

void TableTexts::Refresh() {
    const OBXLocalizationManager* shell = OBXLocalizationManager::statics(engine_).instance.get();
    const StringTable& game = Localizer::Strings(engine_);
    const std::string state = Language() + "|" + std::to_string(game.size()) + "|" +
                              std::to_string(shell ? shell->localizedText.size() : 0);
    if (state == readFor_) return;
    readFor_ = state;
    texts_.clear();
    patterns_.clear();
    for (const auto& [key, text] : game.entries())
        Add(text);
    if (shell) {
        for (const auto& [key, texts] : shell->localizedText)
            Add(texts[LanguageTable::IndexOf(shell->GameLanguage())]);
    }
}

void TableTexts::Add(const std::string& text) {
    if (text.empty()) return;
    texts_.insert(text);
    Pattern pattern{{std::string()}};
    bool gaps = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::optional<std::size_t> end = GapEnd(text, at)) {
            pattern.pieces.emplace_back();
            gaps = true;
            at = *end;
        } else {
            pattern.pieces.back() += text[at++];
        }
    }
    if (gaps) patterns_.push_back(std::move(pattern));
}
