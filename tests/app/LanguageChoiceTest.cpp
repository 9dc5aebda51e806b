#include "app/LanguageChoice.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
