#include "app/LanguageChoice.h"

#include "localization/LanguageTable.h"
#include "localization/Localizer.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/EnumTraits.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"

using Orvanne::Brelvox::Language;
using Orvanne::Brelvox::LanguageTable;
using Orvanne::Brelvox::OBXLocalizationManager;

namespace {

// The stored choice, when it names a language the game speaks.
std::optional<Language> StoredChoice(const platform::PreferenceStore& preferences) {
    if (!preferences.HasKey(OBXLocalizationManager::kLanguageKey)) return std::nullopt;
    const int stored = preferences.GetInt(OBXLocalizationManager::kLanguageKey, -1);
    for (const Orvanne::Brelvox::LanguageRow& row : LanguageTable::Rows()) {
        if (static_cast<int>(row.language) == stored) return row.language;
    }
    return std::nullopt;
}

}  // namespace

LanguageChoice LanguageChoice::Choose(platform::Engine& engine, const std::string& commandLine) {
    if (const std::optional<Language> given = LanguageTable::ByTag(commandLine))
        return {*given, kCommandLine};
    if (const std::optional<Language> stored = StoredChoice(platform::Storage::Of(engine).preferences()))
        return {*stored, "the stored preference"};
    if (const std::optional<Language> device =
            LanguageTable::ForSystem(engine.Service<platform::SystemInfo>().language()))
        return {*device, "the system language"};
    return {LanguageTable::Fallback().language, "the system language"};
}

void LanguageChoice::Apply(platform::Engine& engine, const LanguageChoice& choice) {
    if (choice.source == kCommandLine) {
        platform::Storage::Of(engine).preferences().SetInt(OBXLocalizationManager::kLanguageKey,
                                                           static_cast<int>(choice.language));
    }
    Localizer::UseLanguage(engine, LanguageTable::Of(choice.language).tag);
    engine.log().Message("Texts in " + Localizer::CurrentLanguage(engine) + " (chosen by " + choice.source +
                         ")");
}
