// The shell's text table: languages, missing texts, the e-mail placeholder, per-language sizes and
// positions, and the announcement the game's own texts follow.

#include "account/CurrentVexler.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizationTypes.h"
#include "localization/Localizer.h"
#include "localization/OBXLocalizationManager.h"
#include "localization/OBXLocalizedText.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/SystemInfo.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTypes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace Orvanne::Brelvox;

namespace {

const std::string kTable = R"({"items": [
    {"Key": "Hello", "English": "Hello!", "Spanish": "¡Hola!"},
    {"Key": "Email1", "English": "We send it to {address}.", "Spanish": "Lo enviamos a {address}."},
    {"Key": "OnlyEnglish", "English": "Only in English", "Spanish": ""},
    {"Key": "Hello", "English": "Second row", "Spanish": "Segunda fila"},
    {"Key": "Sized", "English": "Sized", "Spanish": "Con tamaño"}
]})";

class ShellTextTest : public ::testing::Test {
  protected:
    ShellTextTest() {
        platform::RegisterUiTypes(test->types());
        RegisterLocalizationTypes(test->types());
        canvas = &test->scenes().CreateObject("Canvas");
    }

    // A label under the canvas with the text component for `key`.
    OBXLocalizedText& Text(const std::string& name, const std::string& key, const std::string& initial = "") {
        platform::SceneObject& object = test->scenes().CreateObject(name, canvas->transform());
        object.AddComponent<platform::LayoutRectangle>();
        object.AddComponent<platform::TextLabel>().text = initial;
        auto& text = object.AddComponent<OBXLocalizedText>();
        text.key = key;
        return text;
    }
    static std::string Shown(const OBXLocalizedText& text) {
        return text.GetComponent<platform::TextLabel>()->text;
    }

    // The manager, made after the texts (it collects them on creation), through its first frame.
    OBXLocalizationManager& Start(bool withTable = true) {
        if (withTable) test.assets().Add("OBXLocalizationFile.json", kTable);
        platform::SceneObject& object = test->scenes().CreateObject("Texts");
        object.SetActive(false);
        auto& manager = object.AddComponent<OBXLocalizationManager>();
        manager.canvas = *canvas;
        object.SetActive(true);
        test.Step();
        return manager;
    }
    int StoredLanguage() { return platform::Storage::Of(test.engine()).preferences().GetInt("Language", -1); }

    testing_support::TestEngine test;
    platform::SceneObject* canvas = nullptr;
};

// The shell speaks the language the game's string tables were started in, whatever the device says, and
// leaves the player's stored choice alone: it once started in English whatever the game chose and
// stored the device's language at every start, over the player's choice.
struct StartLanguage {
    const char* name;
    const char* gameStartedIn;  // the string tables' language when the shell starts; none: never chosen
    Language shown;
    const char* hello;
};

class ShellStartTest : public ShellTextTest, public ::testing::WithParamInterface<StartLanguage> {};

TEST_P(ShellStartTest, InTheGamesLanguageAndStoresNothing) {
    test->Service<platform::SystemInfo>().OverrideLanguage(platform::SystemLanguage::Spanish);
    test.assets().Add("Strings/en.xml", R"(<strings lang="en"><item key="Start">Start</item></strings>)");
    test.assets().Add("Strings/es.xml", R"(<strings lang="es"><item key="Start">Empezar</item></strings>)");
    if (GetParam().gameStartedIn) Localizer::UseLanguage(test.engine(), GetParam().gameStartedIn);
    OBXLocalizedText& hello = Text("Hello", "Hello");
    OBXLocalizationManager& manager = Start();
    EXPECT_EQ(manager.GameLanguage(), GetParam().shown);
    EXPECT_EQ(Shown(hello), GetParam().hello);
    EXPECT_EQ(StoredLanguage(), -1);
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_TRUE(test.log().Contains("Data loaded, dictionary contains: 5 entries"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellStartTest,
                         ::testing::Values(StartLanguage{"Spanish", "es", Language::SPANISH, "¡Hola!"},
                                           StartLanguage{"English", "en", Language::ENGLISH, "Hello!"},
                                           StartLanguage{"NeverChosen", nullptr, Language::ENGLISH, "Hello!"},
                                           StartLanguage{"WithoutTable", "fr", Language::ENGLISH, "Hello!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The language button names, in each language, the language a tap switches to, in that language's own
// words.
TEST_F(ShellTextTest, TheLanguageButtonNamesTheNextLanguageInItsOwnWords) {
    OBXLocalizedText& button = Text("Button", OBXLocalizationManager::kLanguageButtonKey);
    OBXLocalizationManager& manager = Start();
    for (const LanguageRow& row : LanguageTable::Rows()) {
        manager.SetGameLanguage(row.language);
        EXPECT_EQ(Shown(button), LanguageTable::Of(LanguageTable::After(row.language)).ownName) << row.tag;
    }
    EXPECT_EQ(LanguageTable::Of(Language::ENGLISH).ownName, "English");
    EXPECT_EQ(LanguageTable::Of(Language::SPANISH).ownName, "Español");
}

TEST_F(ShellTextTest, SwitchingToSpanishRefreshesTheTextsStoresTheChoiceAndAnnouncesIt) {
    OBXLocalizedText& hello = Text("Hello", "Hello");
    OBXLocalizedText& english = Text("English", "OnlyEnglish");
    OBXLocalizedText& suppressed = Text("Name", "Hello");
    test.assets().Add("Strings/es.xml", R"(<strings lang="es"><item key="Start">Empezar</item></strings>)");
    test.assets().Add("Strings/en.xml", R"(<strings lang="en"><item key="Start">Start</item></strings>)");
    OBXLocalizationManager& manager = Start();
    suppressed.suppress = true;
    suppressed.GetComponent<platform::TextLabel>()->text = "Ann Lee";
    std::vector<Language> announced;
    OBXLocalizationManager::statics(test.engine()).languageChanged.Add([&](Language l) {
        announced.push_back(l);
    });

    manager.SetGameLanguage(Language::SPANISH);
    EXPECT_EQ(Shown(hello), "¡Hola!");
    EXPECT_EQ(Localizer::Translate(test.engine(), "${Start}"), "Empezar");  // the game's texts follow
    EXPECT_EQ(Shown(english), "Only in English");  // an empty Spanish text keeps the shown one
    EXPECT_EQ(Shown(suppressed), "Ann Lee");
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(announced, std::vector<Language>{Language::SPANISH});
    manager.ToggleGameLanguage_OnTap();
    EXPECT_EQ(Shown(hello), "Hello!");
    EXPECT_EQ(StoredLanguage(), 0);
    EXPECT_EQ(Localizer::Translate(test.engine(), "${Start}"), "Start");
}

TEST_F(ShellTextTest, ADuplicatedKeyIsLoggedAndTheFirstRowStays) {
    OBXLocalizedText& hello = Text("Hello", "Hello");
    Start();
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Error, "Hello"));
    EXPECT_EQ(Shown(hello), "Hello!");
}

TEST_F(ShellTextTest, AKeyMissingFromTheTableShowsTheMissingText) {
    OBXLocalizedText& unknown = Text("Unknown", "NoSuchKey", "before");
    Start();
    EXPECT_EQ(Shown(unknown), "Localized text not found");
}

TEST_F(ShellTextTest, WithoutTheFileEveryTextShowsTheMissingText) {
    OBXLocalizedText& hello = Text("Hello", "Hello", "before");
    OBXLocalizationManager& manager = Start(false);
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Error, "Cannot find file!"));
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_EQ(Shown(hello), "Localized text not found");
}

TEST_F(ShellTextTest, TheCertificateTextsCarryThePlayersAddress) {
    OBXLocalizedText& email = Text("Email", "Email1");
    Start();
    EXPECT_EQ(Shown(email), "We send it to .");  // nobody signed in
    CurrentVexler::statics(test.engine()).emailAddr = "ann@example.com";
    email.SetText();
    EXPECT_EQ(Shown(email), "We send it to ann@example.com.");
    OBXLocalizationManager::statics(test.engine()).instance->SetGameLanguage(Language::SPANISH);
    EXPECT_EQ(Shown(email), "Lo enviamos a ann@example.com.");
}

TEST_F(ShellTextTest, SizesAndPositionsFollowTheLanguage) {
    OBXLocalizedText& sized = Text("Sized", "Sized");
    sized.isSized = true;
    sized.englishSize = 20;
    sized.spanishSize = 16;
    sized.isChangedPosition = true;
    sized.englishPosition = {10.f, 5.f};
    sized.spanishPosition = {-10.f, 5.f};
    OBXLocalizationManager& manager = Start();
    const auto layout = [&] {
        return sized.GetComponent<platform::LayoutRectangle>()->anchoredPosition();
    };
    EXPECT_EQ(sized.GetComponent<platform::TextLabel>()->fontSize, 20);
    EXPECT_FLOAT_EQ(layout().x, 10.f);
    manager.SetGameLanguage(Language::SPANISH);
    EXPECT_EQ(sized.GetComponent<platform::TextLabel>()->fontSize, 16);
    EXPECT_FLOAT_EQ(layout().x, -10.f);
}

TEST_F(ShellTextTest, ASecondManagerDestroysItselfAndTextsUnderInactiveObjectsAreNotCollected) {
    platform::SceneObject& hidden = test->scenes().CreateObject("Hidden", canvas->transform());
    hidden.SetActive(false);
    platform::SceneObject& inner = test->scenes().CreateObject("Inner", hidden.transform());
    inner.AddComponent<platform::TextLabel>();
    inner.AddComponent<OBXLocalizedText>().key = "Hello";
    OBXLocalizationManager& first = Start();
    EXPECT_TRUE(first.allTextObjects.empty());

    test->scenes().CreateObject("Again").AddComponent<OBXLocalizationManager>();
    test.Step();
    EXPECT_EQ(OBXLocalizationManager::statics(test.engine()).instance.get(), &first);
    // `again` may already be freed: look it up instead of touching it.
    const platform::SceneObject* left = test->scenes().Find("Again", true);
    EXPECT_TRUE(left == nullptr || left->pendingDestroy());
}

// A table that cannot be read is named with why and where, and every text shows the missing text. Text
// nested past the reader's limit once ended the program.
struct UnreadableTable {
    const char* name;
    std::string table;
    std::string logged;
};

class UnreadableTableTest : public ShellTextTest, public ::testing::WithParamInterface<UnreadableTable> {};

TEST_P(UnreadableTableTest, IsLoggedWithWhereAndTheTextsShowTheMissingText) {
    OBXLocalizedText& hello = Text("Hello", "Hello", "before");
    test.assets().Add("OBXLocalizationFile.json", GetParam().table);
    OBXLocalizationManager& manager = Start(false);
    EXPECT_TRUE(test.log().ContainsFragment(GetParam().logged)) << testing::PrintToString(test.log().Texts());
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_EQ(Shown(hello), "Localized text not found");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnreadableTableTest,
    ::testing::Values(
        UnreadableTable{
            "NestedTooDeeply", R"({"items": )" + std::string(100'000, '['),
            "OBXLocalizationFile cannot be read: nested deeper than 256 levels (line 1, column 266)"},
        UnreadableTable{"Broken", "{\"items\": [\n{\"Key\": }]}", "(line 2, column 9)"},
        UnreadableTable{"NotAnObject", R"([{"Key": "Hello"}])",
                        "OBXLocalizationFile cannot be read: it is not a JSON object of text rows"}),
    [](const ::testing::TestParamInfo<UnreadableTable>& info) { return std::string(info.param.name); });

}  // namespace
