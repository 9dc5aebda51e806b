// What counts as a text from the tables of the language spoken: the tables' own texts, patterns whose
// gaps are filled with such texts, texts without letters, and the player's own data. A rule cited in
// English under a Spanish pattern must not count.

#include "account/CurrentVexler.h"
#include "app/checktexts/TableTexts.h"
#include "localization/Localizer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// A text as it might stand on the screen, and whether it must count as coming from the tables.
struct Drawn {
    const char* text;
    bool fromTables;
};

class TableTextsTest : public ::testing::TestWithParam<Drawn> {
  protected:
    // Each case gets an engine of its own with two small string tables. The Spanish one has plain
    // entries and patterns with numbered or named gaps, so that one entry can fill the gap of
    // another.
    TableTextsTest() {
        test.assets().Add("Strings/es.xml", R"(<strings lang="es">
            <item key="Rule">Norma: {0}</item>
            <item key="Source">29 CFR 1926.100(a)</item>
            <item key="Plan">Plan de control de tráfico de la obra</item>
            <item key="Summary">Puntaje {0} · Más fallado: {1}</item>
            <item key="Type">Planos</item>
            <item key="Mail">Enviaremos tu certificado a {address}.</item>
        </strings>)");
        // The English table holds a text that is real but in the wrong language, which lets a case
        // tell "in some table" from "in the table of the language spoken".
        test.assets().Add("Strings/en.xml",
                          R"(<strings lang="en"><item key="Plan">Job traffic control plan</item></strings>)");
        Localizer::UseLanguage(test.engine(), "es");
        // The address stands for the player's own data: a {address} gap filled with it counts,
        // while the same sentence with another address does not.
        Orvanne::Brelvox::CurrentVexler::statics(test.engine()).emailAddr = "ann@example.com";
    }

    testing_support::TestEngine test;
};

TEST_P(TableTextsTest, CountsWhatTheTablesOfTheLanguageSpokenHold) {
    TableTexts tables(test.engine());
    EXPECT_EQ(tables.Holds(GetParam().text), GetParam().fromTables) << GetParam().text;
    EXPECT_EQ(tables.Language(), "es");
}

// In "Puntaje 5/18 · Más fallado: Planos" the first gap holds no letters and the second holds the
// entry Type, so the text counts. With "Plans" in the second gap it does not, since no table has
// that word. "Norma: " fails because its gap is empty.
INSTANTIATE_TEST_SUITE_P(Texts, TableTextsTest,
                         ::testing::Values(Drawn{"Plan de control de tráfico de la obra", true},
                                           Drawn{"Norma: 29 CFR 1926.100(a)", true},
                                           Drawn{"Norma: Plan de control de tráfico de la obra", true},
                                           Drawn{"Norma: Job traffic control plan", false},
                                           Drawn{"Puntaje 5/18 · Más fallado: Planos", true},
                                           Drawn{"Puntaje 5/18 · Más fallado: Plans", false},
                                           Drawn{"Enviaremos tu certificado a ann@example.com.", true},
                                           Drawn{"Enviaremos tu certificado a bob@example.com.", false},
                                           Drawn{"5/18", true}, Drawn{"•••••", true},
                                           Drawn{"Inspection Game", false}, Drawn{"Norma: ", false}));

}  // namespace
