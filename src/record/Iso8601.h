#pragma once

#include <chrono>
#include <string>

// Times and durations as ISO 8601 writes them, in the forms the trainer's record uses.
class Iso8601 {
  public:
    // "PT4.25S", "PT1M5S", "PT1H3.5S": to the hundredth of a second, which is what a learning record
    // store keeps; "PT0S" for nothing (or less).
    static std::string Duration(double seconds);
    // "2024-05-01T08:30:05.123Z": UTC, to the millisecond.
    static std::string Timestamp(std::chrono::system_clock::time_point time);
    // "20240501T083005Z": UTC to the second, for names that sort in time order.
    static std::string BasicTimestamp(std::chrono::system_clock::time_point time);
};
