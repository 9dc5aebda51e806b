#pragma once

#include "localization/Language.h"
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

// The shell's texts in English and Spanish: it loads the text table "OBXLocalizationFile", keeps the
// shown language and fills every OBXLocalizedText found under the shell's canvas. The shell always
// starts in English; the preference "Language" records the device's language until the player picks
// one. A choice also switches the game's string tables (Localizer) and is announced, so that texts the
// game has already shown can follow it.
class OBXLocalizationManager final : public platform::Component {
  public:
    static constexpr const char* kFileName = "OBXLocalizationFile";
    static constexpr const char* kLanguageKey = "Language";

    struct Statics {
        platform::Ref<OBXLocalizationManager> instance;
        // Raised by SetGameLanguage, after "Language" holds the new value.
        platform::Event<Language> languageChanged;
    };
    static Statics& statics(platform::Engine& engine);

    platform::Ref<platform::SceneObject> canvas;
    std::vector<platform::Ref<OBXLocalizedText>> allTextObjects;
    // Per key: index 0 English, index 1 Spanish.
    std::map<std::string, std::array<std::string, 2>, std::less<>> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    // The shown language; setting it alone refreshes nothing.
    Language GameLanguage() const { return _shownLanguage; }
    void GameLanguage(Language language) { _shownLanguage = language; }

    void SetGameLanguage(Language currentLanguage);
    // The player's language control: English and Spanish in turn.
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

    Language _shownLanguage = Language::ENGLISH;
};

}  // namespace Orvanne::Brelvox
