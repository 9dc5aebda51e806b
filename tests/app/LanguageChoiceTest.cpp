// The one language the shell and the game start in: the player's last choice, else the device's
// language, kept across starts. A start once stored the device's language over the player's choice, and
// a choice given on the command line lasted that start only.

#include "app/LanguageChoice.h"
#include "localization/Localizer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

using Orvanne::Brelvox::Language;

namespace {

struct Start {
    const char* name;
    const char* commandLine;
    std::optional<int> stored;  // the preference "Language" before the start
    platform::SystemLanguage device;
    Language chosen;
    const char* source;
    std::optional<int> storedAfter;
};

class LanguageChoiceTest : public ::testing::TestWithParam<Start> {
  protected:
    platform::PreferenceStore& preferences() { return platform::Storage::Of(test.engine()).preferences(); }
    std::optional<int> Stored() {
        if (!preferences().HasKey("Language")) return std::nullopt;
        return preferences().GetInt("Language", -1);
    }

    testing_support::TestEngine test;
};

TEST_P(LanguageChoiceTest, StartsInTheLastChoiceElseTheDevicesLanguage) {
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
    Starts, LanguageChoiceTest,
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
