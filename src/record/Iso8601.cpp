/*
 * Formats durations and UTC times with integer arithmetic on values rounded or floored beforehand,
 * so that no field overflows into the next. Both timestamp forms share UtcOf for their calendar
 * fields.
 */
#include "record/Iso8601.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

std::tm UtcOf(std::chrono::system_clock::time_point time) {
    // Floor, unlike a cast that truncates toward zero, also rounds times before 1970 down, which
    // keeps the second in step with the milliseconds Timestamp adds.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

}  // namespace

std::string Iso8601::Duration(double seconds) {
    // NaN, infinities and negatives become 0. Otherwise 3723.05 gives 372305 hundredths: 1 hour,
    // 62 % 60 = 2 minutes and a rest of 305, written "PT1H2M3.05S".
    const auto hundredths =
        std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 100)) : 0;
    if (hundredths == 0) return "PT0S";
    const std::int64_t hours = hundredths / 360000;
    const std::int64_t minutes = hundredths / 6000 % 60;
    const std::int64_t rest = hundredths % 6000;
    std::string text = "PT";
    if (hours > 0) text += std::to_string(hours) + "H";
    if (minutes > 0) text += std::to_string(minutes) + "M";
    // Whole minutes end here without a seconds part: 60 gives "PT1M".
    if (rest == 0) return text;
    text += std::to_string(rest / 100);
    if (const std::int64_t fraction = rest % 100; fraction != 0) {
        char digits[4];
        // Two digits keep the leading zero, so 5 hundredths read ".05" and not ".5". The next step
        // drops a trailing zero, turning "50" into "5".
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(fraction));
        text += '.';
        text += digits[1] == '0' ? std::string(1, digits[0]) : std::string(digits);
    }
    return text + "S";
}

std::string Iso8601::Timestamp(std::chrono::system_clock::time_point time) {
    const std::tm utc = UtcOf(time);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  time - std::chrono::floor<std::chrono::seconds>(time))
                                  .count();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(milliseconds));
    return text;
}

std::string Iso8601::BasicTimestamp(std::chrono::system_clock::time_point time) {
    const std::tm utc = UtcOf(time);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}
