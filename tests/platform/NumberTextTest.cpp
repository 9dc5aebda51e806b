// The web build's stand-ins for std::to_chars and std::from_chars on floating point, checked against
// the library's own here, where it has them.

#include "platform/data/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace platform;

namespace {

// Without a precision, to_chars gives the shortest text that reads back as the same value. It
// writes no terminating null, so the string is cut at the returned end.
std::string Library(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A float needs its own overload: widened to double, 0.1f would come out as 0.10000000149011612
// instead of 0.1.
std::string Library(float value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(NumberTextTest, TheShortestTextIsTheLibrarysForEveryKindOfValue) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -3.5,
                             0.1,
                             1.0 / 3.0,
                             100.0,
                             123456789.0,
                             1e20,
                             1e21,
                             1.5e-7,
                             0.0001,
                             0.00001,
                             47.6062,
                             -122.3321,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        // 17 significant digits are enough to tell any double from its neighbours, and 9 are
        // enough for any float.
        EXPECT_EQ(NumberText::ShortestByPrintf(value, 17), Library(value)) << value;
        const auto single = static_cast<float>(value);
        EXPECT_EQ(NumberText::ShortestByPrintf(single, 9), Library(single)) << single;
    }
    EXPECT_EQ(NumberText::ShortestByPrintf(std::nan(""), 17), "nan");
}

TEST(NumberTextTest, ReadingStopsWhereTheLibrarysDoesAndRefusesWhatItRefuses) {
    struct Case {
        const char* text;
        // Characters read; -1 when the library refuses the text.
        int read;
    };
    // An exponent without digits is left unread, so "1e" gives 1. Hexadecimal is not read: "0x1A"
    // stops after the 0 and "-0x10" after "-0". strtod alone would take those, and a leading space
    // or plus sign too, which from_chars refuses. "1e999" is well formed but too large for a
    // double, so it counts as refused.
    const Case cases[] = {
        {"1.25", 4}, {"-0.5rest", 4}, {"1e3", 3},  {"1e", 1},     {"2.5e-3px", 6}, {"inf", 3},
        {"nan", 3},  {".5", 2},       {"0x1A", 1}, {"-0x10", 2},  {" 1", -1},      {"+1", -1},
        {"", -1},    {"abc", -1},     {"-", -1},   {"1e999", -1},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const char* end = text.data() + text.size();
        // No text in the table reads as 7, so a value still at 7 shows that nothing was stored.
        double ours = 7.0;
        double theirs = 7.0;
        const char* read = NumberText::ReadByStrtod(text.data(), end, ours);
        const auto [libraryEnd, error] = std::from_chars(text.data(), end, theirs);
        // The table is first held against the library itself, so a wrong expectation fails here
        // and not only against our reader.
        EXPECT_EQ(error == std::errc() ? static_cast<int>(libraryEnd - text.data()) : -1, c.read) << text;
        EXPECT_EQ(read ? static_cast<int>(read - text.data()) : -1, c.read) << text;
        // NaN is unequal even to itself, so for "nan" only the length read can be compared.
        if (read && !std::isnan(ours)) {
            EXPECT_EQ(ours, theirs) << text;
        }
        // A refused text must leave the caller's value alone, as from_chars does.
        if (!read) {
            EXPECT_EQ(ours, 7.0) << text;
        }
    }
}

// "3.4e38" lies just below the largest float, and "1e-40" is below the smallest normal one, where
// strtof may report a range error although the value can still be held.
TEST(NumberTextTest, AFloatReadsAsTheLibraryReadsIt) {
    for (const char* text : {"0.1", "47.6062", "3.4e38", "1e-40", "-2.5"}) {
        const std::string value = text;
        float ours = 0.f;
        float theirs = 0.f;
        ASSERT_NE(NumberText::ReadByStrtof(value.data(), value.data() + value.size(), ours), nullptr) << text;
        std::from_chars(value.data(), value.data() + value.size(), theirs);
        EXPECT_EQ(ours, theirs) << text;
    }
}

}  // namespace
