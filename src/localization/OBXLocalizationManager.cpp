#include "localization/OBXLocalizationManager.h"

#include "localization/LanguageTable.h"
#include "localization/LocalizationData.h"
#include "localization/Localizer.h"
#include "localization/OBXLocalizedText.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

namespace Orvanne::Brelvox {

OBXLocalizationManager::Statics& OBXLocalizationManager::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

void OBXLocalizationManager::OnCreate() {
    Statics& state = statics(engine());
    if (OBXLocalizationManager* existing = state.instance.get(); existing && existing != this) {
        engine().scenes().Destroy(sceneObject());
        return;
    }
    state.instance = *this;
    GetAllTextObjects();
    // The shell speaks the language the game's texts were started in, so both start as one.
    _shownLanguage = LanguageTable::ByTag(Localizer::CurrentLanguage(engine()))
                         .value_or(LanguageTable::Fallback().language);
    LoadLocalizedText(kFileName);
}

void OBXLocalizationManager::OnStart() {
    SetAllTextObjects();
}

void OBXLocalizationManager::GetAllTextObjects() {
    allTextObjects.clear();
    platform::SceneObject* root = canvas.get();
    if (!root) return;
    for (OBXLocalizedText* text : root->GetComponentsInChildren<OBXLocalizedText>())
        allTextObjects.emplace_back(*text);
}

void OBXLocalizationManager::SetAllTextObjects() {
    const std::vector<platform::Ref<OBXLocalizedText>> texts = allTextObjects;
    for (const platform::Ref<OBXLocalizedText>& text : texts) {
        if (OBXLocalizedText* live = text.get()) live->SetText();
    }
}

void OBXLocalizationManager::LoadLocalizedText(const std::string& fileName) {
    localizedText.clear();
    platform::Log& log = engine().log();
    const auto file = engine().assets().Exists<platform::TextAsset>(fileName)
                          ? engine().assets().Load<platform::TextAsset>(fileName)
                          : nullptr;
    if (!file || file->text().empty()) {
        log.Error("Cannot find file!");
    } else if (const auto data = LocalizationData::Parse(file->text()); !data) {
        log.Error(fileName + " cannot be read: " + data.error().message());
    } else {
        AddLanguageButtonRow();
        for (const LocalizationItem& row : data->items) {
            if (!localizedText.emplace(row.Key, row.texts).second) log.Error(row.Key);
        }
        log.Message("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
    }
    isReady = true;
}

std::string OBXLocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto row = localizedText.find(key);
    if (row == localizedText.end()) return missingTextString;
    return row->second[LanguageTable::IndexOf(_shownLanguage)];
}

void OBXLocalizationManager::SetGameLanguage(Language currentLanguage) {
    OBXLocalizationManager* shown = statics(engine()).instance.get();
    if (!shown) shown = this;
    shown->_shownLanguage = currentLanguage;
    StoreLanguage(currentLanguage);
    // The game's own string tables follow the shell's choice.
    Localizer::UseLanguage(engine(), LanguageTable::Of(currentLanguage).tag);
    shown->SetAllTextObjects();
    statics(engine()).languageChanged(currentLanguage);
}

void OBXLocalizationManager::ToggleGameLanguage_OnTap() {
    SetGameLanguage(LanguageTable::After(GameLanguage()));
}

void OBXLocalizationManager::AddLanguageButtonRow() {
    LanguageTexts texts;
    for (const LanguageRow& language : LanguageTable::Rows())
        texts[LanguageTable::IndexOf(language.language)] =
            LanguageTable::Of(LanguageTable::After(language.language)).ownName;
    localizedText.emplace(kLanguageButtonKey, std::move(texts));
}

void OBXLocalizationManager::StoreLanguage(Language language) {
    platform::Storage::Of(engine()).preferences().SetInt(kLanguageKey, static_cast<int>(language));
}

void OBXLocalizationManager::Describe(platform::TypeBuilder<OBXLocalizationManager>& type) {
    type.Field("canvas", &OBXLocalizationManager::canvas)
        .Field("missingTextString", &OBXLocalizationManager::missingTextString)
        .Method("SetGameLanguage", &OBXLocalizationManager::SetGameLanguage)
        .Method("ToggleGameLanguage_OnTap", &OBXLocalizationManager::ToggleGameLanguage_OnTap)
        .Method("SetAllTextObjects", &OBXLocalizationManager::SetAllTextObjects);
}

}  // namespace Orvanne::Brelvox
