#include "platform/scene/EnumTraits.h"
#include "support/NamedEnums.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::Forecast;
using testing_support::Weather;

TEST(EnumTraitsTest, NamesValuesBothWaysAndNamesTheTypeAndItsDeclaringType) {
    EXPECT_EQ(EnumName(Weather::Rainy), "Rainy");
    EXPECT_EQ(EnumName(static_cast<Weather>(7)), "7");
    EXPECT_EQ(EnumFromName<Weather>("Sunny"), Weather::Sunny);
    EXPECT_EQ(EnumFromName<Weather>("Snowy"), std::nullopt);
    EXPECT_EQ(EnumNameList<Weather>(), "Sunny, Rainy");

    static_assert(EnumTypeName<Weather>() == "Weather");
    static_assert(EnumDeclaringTypeName<Weather>().empty());
    static_assert(EnumTypeName<Forecast::Outlook>() == "Outlook");
    static_assert(EnumDeclaringTypeName<Forecast::Outlook>() == "Forecast");
}

}  // namespace

namespace {
enum class Hidden { First, Second, Third };
}  // namespace

// Each compiler spells an enumerator and a cast number its own way, and an anonymous namespace with
// parentheses under one of them; the count of enumerators must not take one for the other.
TEST(EnumTraitsTest, EnumeratorsAreToldFromCastNumbersHoweverTheCompilerSpellsThem) {
    struct Case {
        std::string_view spelling;
        bool enumerator;
    };
    constexpr Case cases[] = {
        {"n::E::X]", true},
        {"(n::E)3]", false},
        {"<unnamed>::E::X]", true},
        {"(<unnamed>::E)5]", false},
        {"(anonymous namespace)::E::X]", true},
        {"((anonymous namespace)::E)5]", false},
        {"((anonymous namespace)::E)-7]", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::enum_detail::SpellsAnEnumerator(c.spelling), c.enumerator) << c.spelling;
    }
    static_assert(platform::EnumeratorCount<Hidden>() == 3);
}
