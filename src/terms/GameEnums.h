#pragma once

#include "platform/scene/EnumTraits.h"

#include <array>
#include <string_view>

// The kinds of issue a minigame shows; keys of the controller's icon, hint-text and failure-count maps.
enum class IssueType { Plans = 0, PPE = 1, Safety = 2, TCD = 3, COUNT = 4 };

// The kinds of work a minigame scene shows; the enumerator's name is a folder of its resource path.
enum class SceneType { TRAFFIC_CONTROL = 0, TRENCH = 1, CONCRETE_FORM = 2, COUNT = 3 };

// How a minigame was lost; only TIMEOUT and WRONG_BUTTON are produced.
enum class FailTypes { TIMEOUT = 0, WRONG_BUTTON = 1, WRONG_TIME_EARLY = 2, WRONG_TIME_LATE = 3 };

// How a minigame was won; only COMPLETED is produced.
enum class SuccessTypes { COMPLETED = 0, CORRECT_TIME = 1, TIMOUT_GOOD = 2 };

// The order rule of an ordered-taps minigame's buttons.
enum class ButtonOrderType { AllAvialable_NoOrder = 0, AllAvailable_Order = 1, OneByOne = 2 };

template <>
struct platform::EnumTraits<IssueType> {
    static constexpr std::string_view typeName = "IssueType";
    static constexpr std::array entries{
        EnumEntry{IssueType::Plans, "Plans"}, EnumEntry{IssueType::PPE, "PPE"},
        EnumEntry{IssueType::Safety, "Safety"}, EnumEntry{IssueType::TCD, "TCD"},
        EnumEntry{IssueType::COUNT, "COUNT"}};
};

template <>
struct platform::EnumTraits<SceneType> {
    static constexpr std::string_view typeName = "SceneType";
    static constexpr std::array entries{
        EnumEntry{SceneType::TRAFFIC_CONTROL, "TRAFFIC_CONTROL"}, EnumEntry{SceneType::TRENCH, "TRENCH"},
        EnumEntry{SceneType::CONCRETE_FORM, "CONCRETE_FORM"}, EnumEntry{SceneType::COUNT, "COUNT"}};
};

template <>
struct platform::EnumTraits<FailTypes> {
    static constexpr std::array entries{EnumEntry{FailTypes::TIMEOUT, "TIMEOUT"},
                                        EnumEntry{FailTypes::WRONG_BUTTON, "WRONG_BUTTON"},
                                        EnumEntry{FailTypes::WRONG_TIME_EARLY, "WRONG_TIME_EARLY"},
                                        EnumEntry{FailTypes::WRONG_TIME_LATE, "WRONG_TIME_LATE"}};
};

template <>
struct platform::EnumTraits<SuccessTypes> {
    static constexpr std::array entries{EnumEntry{SuccessTypes::COMPLETED, "COMPLETED"},
                                        EnumEntry{SuccessTypes::CORRECT_TIME, "CORRECT_TIME"},
                                        EnumEntry{SuccessTypes::TIMOUT_GOOD, "TIMOUT_GOOD"}};
};

template <>
struct platform::EnumTraits<ButtonOrderType> {
    static constexpr std::array entries{
        EnumEntry{ButtonOrderType::AllAvialable_NoOrder, "AllAvialable_NoOrder"},
        EnumEntry{ButtonOrderType::AllAvailable_Order, "AllAvailable_Order"},
        EnumEntry{ButtonOrderType::OneByOne, "OneByOne"}};
};
