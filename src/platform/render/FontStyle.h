/*
 * Numbers the text styles and pairs each with its name as text.
 */
#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>

namespace platform {

// The numbers combine as bits: Bold (1) with Italic (2) gives BoldAndItalic (3).
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace platform

template <>
struct platform::EnumTraits<platform::FontStyle> {
    using S = platform::FontStyle;
    static constexpr std::array entries{EnumEntry{S::Normal, "Normal"}, EnumEntry{S::Bold, "Bold"},
                                        EnumEntry{S::Italic, "Italic"},
                                        EnumEntry{S::BoldAndItalic, "BoldAndItalic"}};
};
