#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>
#include <string_view>

namespace testing_support {

// An enum declared in a namespace and one declared in a class, both naming their types. A value
// outside the enum (static_cast<Weather>(2)) has no name.
enum class Weather { Sunny = 0, Rainy = 1 };

struct Forecast {
    enum class Outlook { Better = 0, Worse = 1 };
};

}  // namespace testing_support

template <>
struct platform::EnumTraits<testing_support::Weather> {
    using W = testing_support::Weather;
    static constexpr std::string_view typeName = "Weather";
    static constexpr std::array entries{EnumEntry{W::Sunny, "Sunny"}, EnumEntry{W::Rainy, "Rainy"}};
};

template <>
struct platform::EnumTraits<testing_support::Forecast::Outlook> {
    using O = testing_support::Forecast::Outlook;
    static constexpr std::string_view typeName = "Outlook";
    static constexpr std::string_view declaringTypeName = "Forecast";
    static constexpr std::array entries{EnumEntry{O::Better, "Better"}, EnumEntry{O::Worse, "Worse"}};
};
