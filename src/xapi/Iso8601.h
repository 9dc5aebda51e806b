#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Times and durations as ISO 8601 writes them, in the forms the trainer's record uses, and read back
// as learning record stores give them.
class Iso8601 {
  public:
    // "PT4.25S", "PT1M5S", "PT1H3.5S": to the hundredth of a second, which is what a learning record
    // store keeps; "PT0S" for nothing (or less).
    static std::string Duration(double seconds);
    // "2024-05-01T08:30:05.123Z": UTC, to the millisecond.
    static std::string Timestamp(std::chrono::system_clock::time_point time);
    // "20240501T083005Z": UTC to the second, for names that sort in time order.
    static std::string BasicTimestamp(std::chrono::system_clock::time_point time);

    // A timestamp as learning record stores write them: "2024-05-01T08:30:05.123Z", with an offset
    // ("+02:00", "-0500") or none (UTC), or a day alone ("2024-05-01", its midnight in UTC); none for
    // anything else.
    static std::optional<std::chrono::system_clock::time_point> ParseTimestamp(std::string_view text);
    // The seconds of a duration ("PT1M5.5S", "P1DT2H"); years and months count as their mean length.
    static std::optional<double> ParseDuration(std::string_view text);
};
