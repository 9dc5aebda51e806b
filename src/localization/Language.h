#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>

namespace Orvanne::Brelvox {

// The languages the game speaks; the value is also the column of a row of the shell's text table.
// Each has its row in LanguageTable.
enum class Language { ENGLISH = 0, SPANISH = 1 };

}  // namespace Orvanne::Brelvox

template <>
struct platform::EnumTraits<Orvanne::Brelvox::Language> {
    using L = Orvanne::Brelvox::Language;
    static constexpr std::array entries{EnumEntry{L::ENGLISH, "ENGLISH"}, EnumEntry{L::SPANISH, "SPANISH"}};
};
