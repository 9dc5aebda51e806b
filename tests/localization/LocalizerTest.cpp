/*
 * Checks how string tables are read from XML documents, filtered, resolved and looked up by the
 * static Localizer functions. Loading merges the documents of each language in order, keeps the
 * items whose specializations apply and then replaces references inside the texts once. Translate
 * resolves references in the text it is given at the moment of the call, while lookups by key
 * return what the last reload stored. Specialize and UseLanguage reload the tables, but
 * SelectLanguage only switches between those already loaded. Tests therefore add their documents
 * before the first Localizer call.
 */
#include "localization/Localizer.h"
#include "localization/ObjectLocalizerExtensions.h"
#include "platform/assets/BuiltInResources.h"
#include "platform/system/SystemInfo.h"
#include "support/NamedEnums.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Forecast;
using testing_support::TestEngine;
using testing_support::Weather;

namespace {

class LocalizerTest : public testing::Test {
  protected:
    // Tables are found under "Strings/". Log messages name them by this path without the file
    // extension.
    void AddTable(const std::string& file, const std::string& xml) {
        test.assets().Add("Strings/" + file, xml);
    }
    // Reads the stored entry directly instead of going through Translate, so a test sees whether a
    // reference was replaced at the last reload. The marker keeps a missing key apart from an
    // empty text.
    std::string Text(std::string_view key) {
        const std::string* text = Localizer::Strings(engine()).Find(key);
        return text ? *text : "<missing>";
    }
    Engine& engine() { return test.engine(); }

    TestEngine test;
};

// With nothing loaded there is no current language, metric units are the default, and a reference
// that cannot be resolved is returned unchanged.
TEST_F(LocalizerTest, WithoutTablesEverythingStaysAsWritten) {
    EXPECT_TRUE(Localizer::Strings(engine()).empty());
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "");
    EXPECT_TRUE(Localizer::UseMetric(engine()));
    EXPECT_EQ(Localizer::Translate(engine(), "Hello ${name}!"), "Hello ${name}!");
    EXPECT_FALSE(Localizer::HasString(engine(), "name"));
}

TEST_F(LocalizerTest, TranslatesReferencesInTheCurrentLanguageAndFallsBackToEnglish) {
    AddTable("en.xml", R"(<strings lang="en">
        <item key="Cone">cone</item>
        <item key="Hint">Look at the ${Cone}</item>
    </strings>)");
    AddTable("es.xml", R"(<strings lang="es">
        <item key="Cone">cono</item>
        <item key="Hint">Mira el ${Cone}</item>
    </strings>)");

    // Both languages are loaded and nothing was selected, so English is current. It is also the
    // one that turns metric units off.
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "en");
    EXPECT_FALSE(Localizer::UseMetric(engine()));
    EXPECT_EQ(Text("Hint"), "Look at the cone");
    // Hint already had its own reference replaced during loading. Sign is no known key, so its
    // reference stays visible in the result.
    EXPECT_EQ(Localizer::Translate(engine(), "${Hint}, not the ${Sign}"),
              "Look at the cone, not the ${Sign}");

    // Selecting resolves nothing: the Spanish texts stay as read until the next reload.
    Localizer::SelectLanguage(engine(), "es");
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "es");
    EXPECT_TRUE(Localizer::UseMetric(engine()));
    EXPECT_EQ(Text("Hint"), "Mira el ${Cone}");
    // Translate inserts the stored text and does not look for references inside it, so the
    // unresolved Cone comes through.
    EXPECT_EQ(Localizer::Translate(engine(), "${Hint}"), "Mira el ${Cone}");

    // Unlike SelectLanguage, this reloads the tables with Spanish current, so the references
    // inside the Spanish texts are now resolved.
    Localizer::UseLanguage(engine(), "es");
    EXPECT_EQ(Localizer::Translate(engine(), "${Hint}"), "Mira el cono");

    // There is no French table, so the choice falls back to English instead of leaving no texts at
    // all.
    Localizer::SelectLanguage(engine(), "fr");
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "en");
    EXPECT_EQ(Text("Cone"), "cone");
}

TEST_F(LocalizerTest, AnotherLanguagesTextIsReadWithItsOwnReferences) {
    AddTable(
        "en.xml",
        R"(<strings lang="en"><item key="Cone">cone</item><item key="Hint">the ${Cone}</item></strings>)");
    AddTable(
        "es.xml",
        R"(<strings lang="es"><item key="Cone">cono</item><item key="Hint">el ${Cone}</item></strings>)");
    // The reference inside the Spanish text must become "cono". Resolving it with the current
    // language would give "el cone".
    EXPECT_EQ(Localizer::StringIn(engine(), "es", "Hint"), "el cono");
    EXPECT_EQ(Localizer::StringIn(engine(), "en", "Hint"), "the cone");
    // A missing key and a missing language give the same empty result.
    EXPECT_EQ(Localizer::StringIn(engine(), "es", "Sign"), std::nullopt);
    EXPECT_EQ(Localizer::StringIn(engine(), "fr", "Hint"), std::nullopt);
    // The current language is not touched.
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "en");
}

TEST_F(LocalizerTest, SpecializationsSelectItemsAndTheLaterItemOfAKeyWins) {
    AddTable("en.xml", R"(<strings lang="en">
        <item key="Tap">Click</item>
        <item key="Tap" spec-platform="mobile">Tap</item>
        <item key="Twice">first</item>
        <item key="Twice">second</item>
        <item key="Only" spec-platform="mobile" spec-size="small">small phone</item>
    </strings>)");

    // No specialization is set yet, so items that ask for one are left out and the plain ones
    // apply.
    EXPECT_EQ(Text("Tap"), "Click");
    EXPECT_EQ(Text("Twice"), "second");
    EXPECT_FALSE(Localizer::HasString(engine(), "Only"));

    // Setting a specialization reloads the tables. The mobile item stands after the plain one with
    // the same key and therefore replaces it. Only asks for a size as well, and all of an item's
    // conditions must hold.
    Localizer::Specialize(engine(), "platform", "mobile");
    EXPECT_EQ(Text("Tap"), "Tap");
    EXPECT_FALSE(Localizer::HasString(engine(), "Only"));
    Localizer::Specialize(engine(), "size", "small");
    EXPECT_EQ(Text("Only"), "small phone");
    // A new value replaces the earlier one under the same name. The size is still "small", but
    // Only also needs the mobile platform and disappears again.
    Localizer::Specialize(engine(), "platform", "desktop");
    EXPECT_EQ(Text("Tap"), "Click");
    EXPECT_FALSE(Localizer::HasString(engine(), "Only"));
}

// A key with "/mobile" appended takes the place of the plain key when a reference is resolved on a
// phone. The platform is examined at that moment, so stored texts and fresh translations can
// differ until a reload.
TEST_F(LocalizerTest, MobileVariantsApplyInsideReferencesOnPhonesOnly) {
    AddTable("en.xml", R"(<strings lang="en">
        <item key="Press">Click</item>
        <item key="Press/mobile">Tap</item>
        <item key="Start">${Press} to start</item>
    </strings>)");
    EXPECT_EQ(Text("Start"), "Click to start");
    EXPECT_EQ(Localizer::Translate(engine(), "${Press}"), "Click");

    test.engine().Service<SystemInfo>().OverridePlatform(RuntimePlatform::Android);
    EXPECT_EQ(Localizer::Translate(engine(), "${Press}"), "Tap");
    EXPECT_EQ(Text("Start"), "Click to start");  // substituted at the last reload, on the desktop
    // No item uses this specialization; the call is made for the reload it causes, which resolves
    // Start again, now on a phone.
    Localizer::Specialize(engine(), "any", "reload");
    EXPECT_EQ(Text("Start"), "Tap to start");

    test.engine().Service<SystemInfo>().OverridePlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Localizer::Translate(engine(), "${Press}"), "Tap");
}

TEST_F(LocalizerTest, OneSubstitutionPassInTableOrder) {
    AddTable("en.xml", R"(<strings lang="en">
        <item key="Early">[${Late}]</item>
        <item key="Base">base</item>
        <item key="Late">late ${Base}</item>
        <item key="After">(${Late})</item>
    </strings>)");
    // Early is handled first, while Late still contains its own reference, and the inserted text
    // is not examined again. Late is resolved before After is reached, so After receives the
    // finished text.
    EXPECT_EQ(Text("Early"), "[late ${Base}]");
    EXPECT_EQ(Text("Late"), "late base");
    EXPECT_EQ(Text("After"), "(late base)");
}

// A reference runs from "${" to the first "}" after it, whatever lies between; long runs of openings
// without a closing brace once exhausted the stack.
TEST_F(LocalizerTest, AReferenceEndsAtTheFirstClosingBraceAndOpenOnesStayAsWritten) {
    // The run contains 20,000 openings and no closing brace, so no reference ever completes and
    // the text must come back unchanged.
    std::string open;
    for (int i = 0; i < 20'000; ++i)
        open += "${";
    AddTable("en.xml", R"(<strings lang="en">
        <item key="B">b</item>
        <item key="Nested">${a ${B}!</item>
        <item key="Two">${B}${B}${</item>
        <item key="Open">)" +
                           open + R"(B</item>
    </strings>)");
    // The first opening pairs with the only closing brace, which makes the key "a ${B". No such
    // item exists, so the whole stretch is kept, including the B inside it.
    EXPECT_EQ(Text("Nested"), "${a ${B}!");
    // The two complete references are replaced, and the opening left at the end is plain text.
    EXPECT_EQ(Text("Two"), "bb${");
    EXPECT_EQ(Text("Open"), open + "B");
}

TEST_F(LocalizerTest, LaterDocumentsOfALanguageAddToAndReplaceEarlierOnes) {
    AddTable("a-base.xml", R"(<strings lang="en"><item key="A">a</item><item key="B">b</item></strings>)");
    AddTable("b-more.xml", R"(<strings lang="en"><item key="B">b2</item><item key="C">c</item></strings>)");
    // The second document replaces the value of B and adds C, while A from the first one is kept.
    const std::vector<StringTable::Entry> expected{{"A", "a"}, {"B", "b2"}, {"C", "c"}};
    EXPECT_EQ(Localizer::Strings(engine()).entries(), expected);
}

// Each document fails in a different way. Unreadable XML is logged as an error, whereas a readable
// document or item that does not qualify gives a warning and is skipped.
TEST_F(LocalizerTest, BadDocumentsAndItemsAreReportedAndTheRestStillLoads) {
    AddTable("broken.xml", "<strings lang=\"en\"><item key=\"A\">a</strings>");
    AddTable("nolang.xml", R"(<strings><item key="N">n</item></strings>)");
    AddTable("other.xml", R"(<texts lang="en"><item key="O">o</item></texts>)");
    AddTable("zz.xml", R"(<strings lang="en"><item>no key</item><item key="Z">z</item></strings>)");
    std::string deep = R"(<strings lang="en">)";
    // Nesting this deep has to be stopped by the reader's own limit, since following all of it
    // could use up the stack.
    for (int i = 0; i < 100'000; ++i)
        deep += "<item key=\"D\">";
    for (int i = 0; i < 100'000; ++i)
        deep += "</item>";
    AddTable("deep.xml", deep + "</strings>");

    // Only Z gets through: its document is sound, and just the neighbouring item without a key is
    // dropped.
    const std::vector<StringTable::Entry> expected{{"Z", "z"}};
    EXPECT_EQ(Localizer::Strings(engine()).entries(), expected);
    // The opening tags take 19 and 14 characters and the text one more, so the mismatched closing
    // tag starts at column 35 and its name at column 37.
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Error,
        "String table 'Strings/broken' cannot be read: Start-end tags mismatch (line 1, column 37)"));
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Warning, "String table 'Strings/nolang' is skipped: it has no \"lang\" attribute"));
    // The document element is level 1, so 255 items fit within 256 levels. They end at column 19 +
    // 255 * 14 = 3589, and the next item, the first one too deep, starts at 3590.
    EXPECT_TRUE(test.log().Contains(LogLevel::Error,
                                    "String table 'Strings/deep' cannot be read: nested deeper "
                                    "than 256 levels (line 1, column 3590)"))
        << testing::PrintToString(test.log().Texts());
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Warning,
        "String table 'Strings/other' is skipped: its document element is not \"strings\""));
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Warning, "String table 'Strings/zz': an item without a \"key\" attribute is skipped"));
}

TEST_F(LocalizerTest, BuiltInStringDocumentsLoadAfterTheAssetTables) {
    AddTable("en.xml",
             R"(<strings lang="en"><item key="A">asset</item><item key="B">asset</item></strings>)");
    BuiltInResources& builtIn = test.engine().Service<BuiltInResources>();
    builtIn.Add("Localization/Game.xml", R"(<strings lang="en"><item key="B">built in</item></strings>)");
    // This is a well-formed table, but its name does not end in .xml, so it must be ignored. The
    // next one has the right name but the wrong document element. If either were loaded, A would
    // change.
    builtIn.Add("Localization/Notes.txt",
                R"(<strings lang="en"><item key="A">not xml by name</item></strings>)");
    builtIn.Add("Localization/Other.xml", R"(<texts lang="en"><item key="A">not a table</item></texts>)");
    EXPECT_EQ(Text("A"), "asset");
    // Built-in documents come after the assets, so their value wins for a key that both define.
    EXPECT_EQ(Text("B"), "built in");
}

TEST_F(LocalizerTest, RegisteredStringsShowAtOnceUnsubstitutedAndGoAtTheNextReload) {
    AddTable("en.xml", R"(<strings lang="en"><item key="A">a</item></strings>)");
    // The string goes straight into the loaded table without a reload, which is why its reference
    // stays unresolved in the checks that follow.
    Localizer::RegisterString(engine(), "en", "Added", "with ${A}");
    EXPECT_EQ(Text("Added"), "with ${A}");
    EXPECT_EQ(Localizer::Translate(engine(), "${Added}"), "with ${A}");

    // French has no table, so one is created with a warning, and the language can then be
    // selected.
    Localizer::RegisterString(engine(), "fr", "Bonjour", "bonjour");
    EXPECT_TRUE(test.log().Contains(
        LogLevel::Warning, "There is no string table for the language 'fr'; one is made for 'Bonjour'"));
    Localizer::SelectLanguage(engine(), "fr");
    EXPECT_EQ(Text("Bonjour"), "bonjour");

    // The reload builds the tables from the documents again. Registered strings are not among
    // them, so the French table vanishes, the language falls back to English and Added is gone.
    Localizer::Specialize(engine(), "platform", "mobile");
    EXPECT_EQ(Localizer::CurrentLanguage(engine()), "en");
    EXPECT_FALSE(Localizer::HasString(engine(), "Added"));
}

// The key is built from the type and value names, and a nested enum has its declaring type in
// front. The entry without Forecast is there to catch a lookup that leaves that part out.
TEST_F(LocalizerTest, EnumValuesAreLookedUpByTypeAndDeclaringType) {
    AddTable("en.xml", R"(<strings lang="en">
        <item key="Enum/Weather/Rainy">rainy</item>
        <item key="Enum/Forecast/Outlook/Worse">worse</item>
        <item key="Enum/Outlook/Worse">not this one</item>
    </strings>)");
    EXPECT_EQ(ObjectLocalizerExtensions::ToLocalizedString(engine(), Weather::Rainy), "rainy");
    EXPECT_EQ(ObjectLocalizerExtensions::ToLocalizedString(engine(), Forecast::Outlook::Worse), "worse");
    // Without an entry, the reference itself is returned, which shows the key that a table would
    // have to supply.
    EXPECT_EQ(ObjectLocalizerExtensions::ToLocalizedString(engine(), Weather::Sunny),
              "${Enum/Weather/Sunny}");
    // The value 2 yields no name, so the key ends after the slash and is again returned as an
    // unresolved reference.
    EXPECT_EQ(ObjectLocalizerExtensions::ToLocalizedString(engine(), static_cast<Weather>(2)),
              "${Enum/Weather/}");
}

}  // namespace
