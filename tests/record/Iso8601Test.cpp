/*
 * Pins down the exact text of durations and timestamps, checked also against the statement rules'
 * own idea of a valid form, and the filling of numbered places in a text.
 */
#include "StatementRules.h"
#include "record/Iso8601.h"
#include "record/RecordTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Iso8601, DurationsAreWrittenToTheHundredthAndAlwaysWellFormed) {
    // Negative and non-finite lengths become zero. Rounding comes before the split into units, so
    // 59.999 s rounds to 60.00 and carries into PT1M; parts that are zero are left out, as the
    // minutes are in PT1H3.5S.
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
    const auto time = std::chrono::system_clock::from_time_t(1714552200) + std::chrono::milliseconds(1234);
    EXPECT_EQ(Iso8601::Timestamp(time), "2024-05-01T08:30:01.234Z");
    EXPECT_TRUE(standin::StatementRules::IsTimestamp(Iso8601::Timestamp(time)));
    // The basic form drops the separators and the milliseconds, so 08:30:01.234 becomes 083001.
    EXPECT_EQ(Iso8601::BasicTimestamp(time), "20240501T083001Z");
}

TEST(RecordTexts, FillPutsTheValuesInTheirNumberedPlaces) {
    EXPECT_EQ(RecordTexts::Fill("{0}, phase {1}", {"Trench", "2"}), "Trench, phase 2");
    EXPECT_EQ(RecordTexts::Fill("{1} before {0}", {"a", "b"}), "b before a");
    // Braces that name no value stay as written.
    EXPECT_EQ(RecordTexts::Fill("{2} {x} {", {"a"}), "{2} {x} {");
}

}  // namespace
