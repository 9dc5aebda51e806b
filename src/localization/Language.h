#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>

namespace Orvanne::Brelvox {

// The languages of the shell's texts; the value is also the column of a row of the text table.
enum class Language { ENGLISH = 0, SPANISH = 1 };

}  // namespace Orvanne::Brelvox

template <>
struct platform::EnumTraits<Orvanne::Brelvox::Language> {
    using L = Orvanne::Brelvox::Language;
    static constexpr std::array entries{EnumEntry{L::ENGLISH, "ENGLISH"}, EnumEntry{L::SPANISH, "SPANISH"}};
};
