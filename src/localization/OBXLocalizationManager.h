#pragma once

#include "localization/LanguageTable.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanne::Brelvox {

class OBXLocalizedText;

// The shell's texts in every language of the LanguageTable: it loads the text table
// "OBXLocalizationFile", keeps the shown language and fills every OBXLocalizedText found under the
// shell's canvas. The shell starts in the language the game's string tables were started in; the
// player's choice is stored under the preference "Language", also switches the game's string tables
// (Localizer) and is announced, so that texts the game has already shown can follow it.
class OBXLocalizationManager final : public platform::Component {
  public:
    static constexpr const char* kFileName = "OBXLocalizationFile";
    static constexpr const char* kLanguageKey = "Language";
    // The language button's text: in each language, the name of the one a tap switches to, in its own
    // words (from the LanguageTable, not the file).
    static constexpr const char* kLanguageButtonKey = "Language";
    using LanguageTexts = std::array<std::string, LanguageTable::kCount>;

    struct Statics {
        platform::Ref<OBXLocalizationManager> instance;
        // Raised by SetGameLanguage, after "Language" holds the new value.
        platform::Event<Language> languageChanged;
    };
    static Statics& statics(platform::Engine& engine);

    platform::Ref<platform::SceneObject> canvas;
    std::vector<platform::Ref<OBXLocalizedText>> allTextObjects;
    // Per key: the text in each language, by the language's value.
    std::map<std::string, LanguageTexts, std::less<>> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    // The shown language; setting it alone refreshes nothing.
    Language GameLanguage() const { return _shownLanguage; }
    void GameLanguage(Language language) { _shownLanguage = language; }

    void SetGameLanguage(Language currentLanguage);
    // The player's language control: the languages of the LanguageTable in turn.
    void ToggleGameLanguage_OnTap();
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }
    void LoadLocalizedText(const std::string& fileName);
    void GetAllTextObjects();
    void SetAllTextObjects();

    void OnCreate() override;
    void OnStart() override;

    static void Describe(platform::TypeBuilder<OBXLocalizationManager>& type);

  private:
    void StoreLanguage(Language language);
    void AddLanguageButtonRow();

    Language _shownLanguage = Language::ENGLISH;
};

}  // namespace Orvanne::Brelvox
