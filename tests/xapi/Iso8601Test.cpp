/*
 * Checks how Iso8601 writes and reads durations and points in time. Written text is compared with
 * fixed strings, and durations and full timestamps also go through StatementRules, a second judge
 * of the form. The readers are run over tables in which an empty optional marks text that must be
 * refused. Two round trips, one for timestamps and one for durations, tie writer and reader
 * together.
 */
#include "StatementRules.h"
#include "xapi/Iso8601.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Rounding has to come before the split into hours, minutes and seconds: 59.999 becomes 60.00 and
// is written PT1M, not PT60S. Negative, NaN and infinite input all give PT0S, and so does 0.004,
// which rounds to nothing.
TEST(Iso8601, DurationsAreWrittenToTheHundredthAndAlwaysWellFormed) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "PT0S"},          {-3, "PT0S"},           {0.004, "PT0S"},
        {4.25, "PT4.25S"},    {4.5, "PT4.5S"},        {4.05, "PT4.05S"},
        {65, "PT1M5S"},       {59.999, "PT1M"},       {3600, "PT1H"},
        {3603.5, "PT1H3.5S"}, {std::nan(""), "PT0S"}, {std::numeric_limits<double>::infinity(), "PT0S"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Iso8601::Duration(c.seconds), c.text) << c.seconds;
        EXPECT_TRUE(standin::StatementRules::IsDuration(Iso8601::Duration(c.seconds))) << c.text;
    }
}

TEST(Iso8601, TimestampsAreUtcToTheMillisecond) {
    // The 1234 ms carry over into the seconds, so 08:30:00 becomes 08:30:01.234; the basic form
    // below drops the fraction.
    const auto time = std::chrono::system_clock::from_time_t(1714552200) + std::chrono::milliseconds(1234);
    EXPECT_EQ(Iso8601::Timestamp(time), "2024-05-01T08:30:01.234Z");
    EXPECT_TRUE(standin::StatementRules::IsTimestamp(Iso8601::Timestamp(time)));
    EXPECT_EQ(Iso8601::BasicTimestamp(time), "20240501T083001Z");
}

TEST(Iso8601, TimestampsAreReadInTheFormsStoresWriteThem) {
    const auto base = std::chrono::system_clock::from_time_t(1714552200);  // 2024-05-01T08:30:00Z
    using std::chrono::milliseconds;
    // An offset is taken off to reach UTC (10:30 at +02:00 is 08:30Z), a time without a zone
    // counts as UTC, and a bare date is its midnight. Days that do not exist, hour 24 and trailing
    // text are refused.
    const struct {
        const char* text;
        std::optional<std::chrono::system_clock::time_point> time;
    } cases[] = {
        {"2024-05-01T08:30:00Z", base},
        {"2024-05-01T08:30:01.234Z", base + milliseconds(1234)},
        {"2024-05-01T08:30:01.2345678Z", base + milliseconds(1234) + std::chrono::microseconds(567)},
        {"2024-05-01T10:30:00+02:00", base},
        {"2024-05-01T03:30:00-0500", base},
        {"2024-05-01T08:30", base},
        {"2024-05-01T08:30:00", base},
        {"2024-05-01", base - std::chrono::hours(8) - std::chrono::minutes(30)},
        {"2024-02-30T08:30:00Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-05-01T08:30:00Zjunk", std::nullopt},
        {"2024-05-01 08:30:00Z", std::nullopt},
        {"2024-5-1", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Iso8601::ParseTimestamp(c.text);
        // This must stop the test on a mismatch, as *c.time below may only be read when both sides
        // hold a value.
        ASSERT_EQ(parsed.has_value(), c.time.has_value()) << c.text;
        if (parsed) {
            // The cast cuts the difference to whole microseconds, so the seventh digit of .2345678
            // does not count.
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(*parsed - *c.time).count(), 0)
                << c.text;
        }
    }
    const auto written = base + milliseconds(250);
    EXPECT_EQ(Iso8601::ParseTimestamp(Iso8601::Timestamp(written)), written);
}

TEST(Iso8601, DurationsAreReadBackInSeconds) {
    const struct {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"PT4.25S", 4.25},       {"PT1M5S", 65.0},      {"PT1H3.5S", 3603.5},     {"PT0S", 0.0},
        {"P1DT2H", 93600.0},     {"PT1,5S", 1.5},       {"P1W", 604800.0},        {"PT", std::nullopt},
        {"P", std::nullopt},     {"PT5", std::nullopt}, {"PT5S1M", std::nullopt}, {"T5S", std::nullopt},
        {"PT-5S", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Iso8601::ParseDuration(c.text);
        ASSERT_EQ(parsed.has_value(), c.seconds.has_value()) << c.text;
        if (parsed) {
            EXPECT_DOUBLE_EQ(*parsed, *c.seconds) << c.text;
        }
    }
    // These values have at most two decimals, so writing to the hundredth loses nothing and they
    // come back equal.
    for (const double seconds : {0.0, 1.5, 65.0, 3603.25})
        EXPECT_DOUBLE_EQ(*Iso8601::ParseDuration(Iso8601::Duration(seconds)), seconds);
}

}  // namespace
