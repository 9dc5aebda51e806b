#include "platform/scene/EnumTraits.h"

#include <gtest/gtest.h>

namespace {

enum class Weather { Sunny = 0, Rainy = 1 };

struct Forecast {
    enum class Outlook { Better = 0, Worse = 1 };
};

}  // namespace

template <>
struct platform::EnumTraits<Weather> {
    static constexpr std::string_view typeName = "Weather";
    static constexpr std::array entries{EnumEntry{Weather::Sunny, "Sunny"},
                                        EnumEntry{Weather::Rainy, "Rainy"}};
};

template <>
struct platform::EnumTraits<Forecast::Outlook> {
    static constexpr std::string_view typeName = "Outlook";
    static constexpr std::string_view declaringTypeName = "Forecast";
    static constexpr std::array entries{EnumEntry{Forecast::Outlook::Better, "Better"},
                                        EnumEntry{Forecast::Outlook::Worse, "Worse"}};
};

namespace {

using namespace platform;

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
