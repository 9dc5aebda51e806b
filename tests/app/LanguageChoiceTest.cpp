// The one language the shell and the game start in: the flag, then the stored choice, then the system
// language; the flag's choice is kept for the next starts and the device's language is never stored. A
// start once stored the device's language over the player's choice, and a choice given on the command
// line lasted that start only.

#include "app/LanguageChoice.h"
#include "localization/Localizer.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using platform::PreferenceStore;
using platform::SystemLanguage;

namespace {

// One start: the flag, what earlier play left under "Language" and the device's language, the log line
// that says which language the texts are in and why, and what the next start finds under "Language".
struct Start {
    const char* name;
    const char* commandLine;
    std::function<void(PreferenceStore&)> stored;  // nothing, when empty
    SystemLanguage device;
    const char* said;
    // The stored number, -1 for a value that is none; nothing when no choice is stored.
    std::optional<int> storedAfter;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

std::function<void(PreferenceStore&)> Stores(int value) {
    return [value](PreferenceStore& preferences) {
        preferences.SetInt("Language", value);
    };
}

class LanguageChoiceTest : public ::testing::TestWithParam<Start> {
  protected:
    PreferenceStore& preferences() { return platform::Storage::Of(test.engine()).preferences(); }

    testing_support::TestEngine test;
};

TEST_P(LanguageChoiceTest, TheFlagThenTheStoredChoiceThenTheDevicesLanguageAndOnlyTheFlagIsKept) {
    const Start& start = GetParam();
    test.assets().Add("Strings/en.xml", R"(<strings lang="en"><item key="Start">Start</item></strings>)");
    test.assets().Add("Strings/es.xml", R"(<strings lang="es"><item key="Start">Empezar</item></strings>)");
    if (start.stored) start.stored(preferences());
    test->Service<platform::SystemInfo>().OverrideLanguage(start.device);

    LanguageChoice::Apply(test.engine(), LanguageChoice::Choose(test.engine(), start.commandLine));
    EXPECT_EQ(test.log().Texts(), std::vector<std::string>{start.said});
    const bool spanish = std::string(start.said).starts_with("Texts in es");
    EXPECT_EQ(Localizer::Translate(test.engine(), "${Start}"), spanish ? "Empezar" : "Start");
    const std::optional<int> storedAfter =
        preferences().HasKey("Language") ? std::optional(preferences().GetInt("Language", -1)) : std::nullopt;
    EXPECT_EQ(storedAfter, start.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LanguageChoiceTest,
    ::testing::Values(Start{"TheFlagOverridesAStoredChoiceAndIsKept", "en", Stores(1),
                            SystemLanguage::Spanish, "Texts in en (chosen by --language)", 0},
                      Start{"TheFlagOverridesTheDeviceAndIsKept",
                            "es",
                            {},
                            SystemLanguage::English,
                            "Texts in es (chosen by --language)",
                            1},
                      Start{"StoredSpanishOverridesTheDevice", "", Stores(1), SystemLanguage::English,
                            "Texts in es (chosen by the stored preference)", 1},
                      Start{"StoredEnglishOverridesTheDevice", "", Stores(0), SystemLanguage::Spanish,
                            "Texts in en (chosen by the stored preference)", 0},
                      Start{"ASpanishDeviceIsNotStored",
                            "",
                            {},
                            SystemLanguage::Spanish,
                            "Texts in es (chosen by the system language)",
                            std::nullopt},
                      Start{"AnUnspokenDeviceLanguageFallsBackToEnglish",
                            "",
                            {},
                            SystemLanguage::German,
                            "Texts in en (chosen by the system language)",
                            std::nullopt},
                      Start{"AStoredNumberOfNoLanguageIsPassedOverAndLeft", "", Stores(7),
                            SystemLanguage::Spanish, "Texts in es (chosen by the system language)", 7},
                      Start{"AStoredTextIsPassedOverAndLeft", "",
                            [](PreferenceStore& p) { p.SetString("Language", "en"); },
                            SystemLanguage::Spanish, "Texts in es (chosen by the system language)", -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
