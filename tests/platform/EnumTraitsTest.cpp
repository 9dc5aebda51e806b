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
