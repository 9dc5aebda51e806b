/*
 * Writes times and durations as ISO 8601 text and reads them back. The writers work on whole
 * units: Duration rounds to hundredths first, and the timestamps split the time at a floored
 * second. The parsers move a Reader through the text from front to back and return nullopt as soon
 * as something doesn't fit or is left over.
 */
#include "xapi/Iso8601.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// Reads a text from the front: digits, signs and letters, refusing anything it was not asked for.
class Reader {
  public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    bool done() const { return at_ == text_.size(); }
    // Moves on only when the character matches, so a failed call can serve as a test for an
    // optional part.
    bool Take(char c) {
        if (done() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    std::optional<char> TakeOneOf(std::string_view choices) {
        if (done() || choices.find(text_[at_]) == std::string_view::npos) return std::nullopt;
        return text_[at_++];
    }
    // Exactly `count` digits.
    std::optional<int> Digits(int count) {
        // Digits read before a failure stay consumed. Callers therefore give up on failure or, as
        // in the fraction loop of ParseTimestamp, ask for one digit at a time.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (done() || text_[at_] < '0' || text_[at_] > '9') return std::nullopt;
            value = value * 10 + (text_[at_++] - '0');
        }
        return value;
    }
    // A decimal number: digits, then "." or "," and digits; none when no digit comes.
    std::optional<double> Number() {
        const std::size_t start = at_;
        double value = 0;
        // At most 15 whole digits are taken, which a double holds exactly. A 16th stays unread,
        // and ParseDuration then refuses it because it is no unit.
        while (!done() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - start < 15)
            value = value * 10 + (text_[at_++] - '0');
        if (at_ == start) return std::nullopt;
        if (!done() && (text_[at_] == '.' || text_[at_] == ',')) {
            ++at_;
            double scale = 0.1;
            const std::size_t fraction = at_;
            while (!done() && text_[at_] >= '0' && text_[at_] <= '9') {
                value += (text_[at_++] - '0') * scale;
                scale /= 10;
            }
            // A separator needs a digit after it, so "5." is refused, as ".5" is above for want of
            // a whole part.
            if (at_ == fraction) return std::nullopt;
        }
        return value;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::tm UtcOf(std::chrono::system_clock::time_point time) {
    // Flooring fixes the second before the conversion, so it agrees with the floor from which
    // Timestamp takes its milliseconds.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

}  // namespace

std::string Iso8601::Duration(double seconds) {
    // Rounding comes before the split so that it carries into the larger units: 59.996 becomes
    // 6000 hundredths and then "PT1M", not "PT60S". NaN, infinity and negative values count as 0.
    const auto hundredths =
        std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 100)) : 0;
    // Without this, zero would leave a bare "PT", since zero units are omitted below.
    if (hundredths == 0) return "PT0S";
    // For 3603.5 seconds there are 360350 hundredths: 1 hour, 0 minutes and a rest of 350, which
    // gives "PT1H3.5S".
    const std::int64_t hours = hundredths / 360000;
    const std::int64_t minutes = hundredths / 6000 % 60;
    const std::int64_t rest = hundredths % 6000;
    std::string text = "PT";
    if (hours > 0) text += std::to_string(hours) + "H";
    if (minutes > 0) text += std::to_string(minutes) + "M";
    if (rest == 0) return text;
    text += std::to_string(rest / 100);
    if (const std::int64_t fraction = rest % 100; fraction != 0) {
        char digits[4];
        // Two digits keep the leading zero, so 5 hundredths become ".05"; a trailing zero is
        // dropped, so 50 become ".5".
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(fraction));
        text += '.';
        text += digits[1] == '0' ? std::string(1, digits[0]) : std::string(digits);
    }
    return text + "S";
}

std::string Iso8601::Timestamp(std::chrono::system_clock::time_point time) {
    const std::tm utc = UtcOf(time);
    // The floor keeps the remainder within 0 to 999 even before 1970: a quarter second before the
    // epoch gives 750. Finer digits are cut, not rounded, so it can't reach 1000.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  time - std::chrono::floor<std::chrono::seconds>(time))
                                  .count();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(milliseconds));
    return text;
}

// Fixed widths from year down to second make text order match time order for four-digit years. Two
// times within the same second give the same text.
std::string Iso8601::BasicTimestamp(std::chrono::system_clock::time_point time) {
    const std::tm utc = UtcOf(time);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<std::chrono::system_clock::time_point> Iso8601::ParseTimestamp(std::string_view text) {
    using namespace std::chrono;
    Reader read(text);
    const auto year = read.Digits(4);
    if (!year || !read.Take('-')) return std::nullopt;
    const auto month = read.Digits(2);
    if (!month || !read.Take('-')) return std::nullopt;
    const auto day = read.Digits(2);
    if (!day) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // Checks the day against its month and year, so "2023-02-29" is refused.
    if (!date.ok()) return std::nullopt;
    system_clock::time_point time = sys_days(date);
    if (read.done()) return time;
    if (!read.Take('T')) return std::nullopt;
    const auto hour = read.Digits(2);
    if (!hour || !read.Take(':')) return std::nullopt;
    const auto minute = read.Digits(2);
    if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
    double second = 0;
    if (read.Take(':')) {
        const auto whole = read.Digits(2);
        // Second 60 is let through for leap seconds and runs into the next minute: 23:59:60
        // becomes midnight of the next day.
        if (!whole || *whole > 60) return std::nullopt;
        second = *whole;
        if (read.Take('.')) {
            double scale = 0.1;
            const auto first = read.Digits(1);
            if (!first) return std::nullopt;
            second += *first * scale;
            // Takes a fraction of any length, each digit weighing a tenth of the one before, and
            // stops at the first non-digit without consuming it.
            while (const auto more = read.Digits(1)) {
                scale /= 10;
                second += *more * scale;
            }
        }
    }
    time += hours(*hour) + minutes(*minute) + duration_cast<system_clock::duration>(duration<double>(second));
    if (read.Take('Z')) return read.done() ? std::optional(time) : std::nullopt;
    if (const auto sign = read.TakeOneOf("+-")) {
        const auto offsetHours = read.Digits(2);
        if (!offsetHours) return std::nullopt;
        // The colon is optional, so the result is ignored: "+02:00" and "-0500" both pass.
        read.Take(':');
        const auto offsetMinutes = read.Digits(2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;
        const auto offset = hours(*offsetHours) + minutes(*offsetMinutes);
        // The offset tells how far local time is ahead of UTC, so it is taken off: 08:30+02:00 is
        // 06:30 UTC.
        time = *sign == '+' ? time - offset : time + offset;
    }
    // Without a zone a time is taken as UTC, as learning record stores do.
    return read.done() ? std::optional(time) : std::nullopt;
}

// Adds up number and unit pairs: "P1DT2H" gives 86400 + 7200 = 93600. Any unit may have a
// fraction, so "PT1.5M" is 90.
std::optional<double> Iso8601::ParseDuration(std::string_view text) {
    Reader read(text);
    if (!read.Take('P')) return std::nullopt;
    double seconds = 0;
    bool any = false;
    bool inTime = false;
    // The units in the order they may come, with their seconds; "M" is months before "T", minutes after.
    constexpr std::string_view kDateUnits = "YMWD";
    constexpr double kDateSeconds[] = {365.25 * 86400, 30.44 * 86400, 7 * 86400, 86400};
    constexpr std::string_view kTimeUnits = "HMS";
    constexpr double kTimeSeconds[] = {3600, 60, 1};
    std::size_t next = 0;
    while (!read.done()) {
        // The time units start from their own first entry. A second "T" isn't taken here and fails
        // as a number.
        if (!inTime && read.Take('T')) {
            inTime = true;
            next = 0;
            continue;
        }
        const auto number = read.Number();
        if (!number) return std::nullopt;
        const std::string_view units = inTime ? kTimeUnits : kDateUnits;
        // Offering only the units after the last one keeps them in order and each at most once:
        // after the minutes of "PT1M1H" only "S" is left, so it is refused.
        const auto unit = read.TakeOneOf(units.substr(std::min(next, units.size())));
        if (!unit) return std::nullopt;
        // Searched in the full list, not the shortened one, so that the index fits the table of
        // seconds.
        const std::size_t index = units.find(*unit);
        seconds += *number * (inTime ? kTimeSeconds[index] : kDateSeconds[index]);
        next = index + 1;
        any = true;
    }
    // "P" and "PT" alone hold no amount and are refused.
    if (!any) return std::nullopt;
    return seconds;
}
