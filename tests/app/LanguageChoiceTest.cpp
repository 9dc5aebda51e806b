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

using Orvanne::Brelvox::Language;
using platform::PreferenceStore;
using platform::SystemLanguage;

namespace {

struct Choice {
    const char* name;
    const char* commandLine;
    // What earlier play left under "Language" (nothing, when empty).
    std::function<void(PreferenceStore&)> stored;
    SystemLanguage system;
    // The log line that says which language the texts are in and why.
    const char* said;
};

void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.name;
}

class LanguageChoiceTest : public ::testing::TestWithParam<Choice> {};

TEST_P(LanguageChoiceTest, TheFlagThenTheStoredPreferenceThenTheSystemLanguage) {
    const Choice& row = GetParam();
    testing_support::TestEngine test;
    for (const char* tag : {"en", "es"})
        test.assets().Add(std::string("Strings/") + tag + ".xml",
                          std::string(R"(<strings lang=")") + tag + R"("><item key="k">v</item></strings>)");
    if (row.stored) row.stored(platform::Storage::Of(test.engine()).preferences());
    test->Service<platform::SystemInfo>().OverrideLanguage(row.system);

    LanguageChoice::Apply(test.engine(), LanguageChoice::Choose(test.engine(), row.commandLine));
    EXPECT_EQ(test.log().Texts(), std::vector<std::string>{row.said});
}

void Stores(int value, PreferenceStore& preferences) {
    preferences.SetInt("Language", value);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChoiceTest,
    ::testing::Values(
        Choice{"TheFlagOverridesAStoredChoice", "en", [](PreferenceStore& p) { Stores(1, p); },
               SystemLanguage::Spanish, "Texts in en (chosen by --language)"},
        Choice{"TheFlagOverridesTheSystem",
               "es",
               {},
               SystemLanguage::English,
               "Texts in es (chosen by --language)"},
        Choice{"StoredSpanishOverridesTheSystem", "", [](PreferenceStore& p) { Stores(1, p); },
               SystemLanguage::English, "Texts in es (chosen by the stored preference)"},
        Choice{"StoredEnglishOverridesTheSystem", "", [](PreferenceStore& p) { Stores(0, p); },
               SystemLanguage::Spanish, "Texts in en (chosen by the stored preference)"},
        Choice{
            "ASpanishSystem", "", {}, SystemLanguage::Spanish, "Texts in es (chosen by the system language)"},
        Choice{"AnyOtherSystemIsEnglish",
               "",
               {},
               SystemLanguage::French,
               "Texts in en (chosen by the system language)"},
        Choice{"AStoredNumberOfNoLanguageIsPassedOver", "", [](PreferenceStore& p) { Stores(2, p); },
               SystemLanguage::Spanish, "Texts in es (chosen by the system language)"},
        Choice{"AStoredTextIsPassedOver", "", [](PreferenceStore& p) { p.SetString("Language", "en"); },
               SystemLanguage::Spanish, "Texts in es (chosen by the system language)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Which language, where the choice came from, and what is kept for the next start.
struct Start {
    const char* name;
    const char* commandLine;
    std::optional<int> stored;  // the preference "Language" before the start
    platform::SystemLanguage device;
    Language chosen;
    const char* source;
    std::optional<int> storedAfter;
};

class LanguageKeptTest : public ::testing::TestWithParam<Start> {
  protected:
    platform::PreferenceStore& preferences() { return platform::Storage::Of(test.engine()).preferences(); }
    std::optional<int> Stored() {
        if (!preferences().HasKey("Language")) return std::nullopt;
        return preferences().GetInt("Language", -1);
    }

    testing_support::TestEngine test;
};

TEST_P(LanguageKeptTest, StartsInTheLastChoiceElseTheDevicesLanguage) {
    const Start& start = GetParam();
    test.assets().Add("Strings/en.xml", R"(<strings lang="en"><item key="Start">Start</item></strings>)");
    test.assets().Add("Strings/es.xml", R"(<strings lang="es"><item key="Start">Empezar</item></strings>)");
    test->Service<platform::SystemInfo>().OverrideLanguage(start.device);
    if (start.stored) preferences().SetInt("Language", *start.stored);

    const LanguageChoice choice = LanguageChoice::Choose(test.engine(), start.commandLine);
    EXPECT_EQ(choice.language, start.chosen);
    EXPECT_EQ(choice.source, start.source);
    LanguageChoice::Apply(test.engine(), choice);
    EXPECT_EQ(Localizer::Translate(test.engine(), "${Start}"),
              start.chosen == Language::SPANISH ? "Empezar" : "Start");
    EXPECT_EQ(Stored(), start.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LanguageKeptTest,
    ::testing::Values(Start{"CommandLineIsKeptAsTheChoice", "es", 0, platform::SystemLanguage::English,
                            Language::SPANISH, "--language", 1},
                      Start{"StoredChoiceOverTheDevice", "", 0, platform::SystemLanguage::Spanish,
                            Language::ENGLISH, "the stored preference", 0},
                      Start{"DeviceLanguageIsNotStored", "", std::nullopt, platform::SystemLanguage::Spanish,
                            Language::SPANISH, "the system language", std::nullopt},
                      Start{"UnspokenDeviceLanguageFallsBackToEnglish", "", std::nullopt,
                            platform::SystemLanguage::German, Language::ENGLISH, "the system language",
                            std::nullopt},
                      Start{"StoredNumberOfNoLanguageIsPassedOver", "", 7, platform::SystemLanguage::Spanish,
                            Language::SPANISH, "the system language", 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
