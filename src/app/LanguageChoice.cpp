#include "app/LanguageChoice.h"

#include "localization/Localizer.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"

namespace {

constexpr const char* kLanguagePreference = "Language";

}  // namespace

LanguageChoice LanguageChoice::Choose(platform::Engine& engine, const std::string& commandLine) {
    if (!commandLine.empty()) return {commandLine, "--language"};
    const platform::PreferenceStore& preferences = platform::Storage::Of(engine).preferences();
    if (preferences.HasKey(kLanguagePreference)) {
        const int stored = preferences.GetInt(kLanguagePreference, -1);
        if (stored == 0 || stored == 1) return {stored == 1 ? "es" : "en", "the stored preference"};
    }
    const bool spanish =
        engine.Service<platform::SystemInfo>().language() == platform::SystemLanguage::Spanish;
    return {spanish ? "es" : "en", "the system language"};
}

void LanguageChoice::Apply(platform::Engine& engine, const LanguageChoice& choice) {
    Localizer::UseLanguage(engine, choice.tag);
    engine.log().Message("Texts in " + Localizer::CurrentLanguage(engine) + " (chosen by " + choice.source +
                         ")");
}
