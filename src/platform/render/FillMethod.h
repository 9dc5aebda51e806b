#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>

namespace platform {

// How much of an image a fill amount shows: a band from the left or the bottom, or a sweep clockwise
// from the top.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

}  // namespace platform

template <>
struct platform::EnumTraits<platform::FillMethod> {
    static constexpr std::array entries{EnumEntry{platform::FillMethod::Horizontal, "Horizontal"},
                                        EnumEntry{platform::FillMethod::Vertical, "Vertical"},
                                        EnumEntry{platform::FillMethod::Radial360, "Radial360"}};
};
