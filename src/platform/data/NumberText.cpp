#include "platform/data/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform::NumberText {

namespace {

#if defined(__cpp_lib_to_chars)
constexpr bool kLibraryConverts = true;
#else
constexpr bool kLibraryConverts = false;
#endif

template <class Number>
std::string ShortestByLibrary([[maybe_unused]] Number value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
#else
    return {};
#endif
}

template <class Number>
const char* ReadByLibrary([[maybe_unused]] const char* first, [[maybe_unused]] const char* last,
                          [[maybe_unused]] Number& value) {
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() ? end : nullptr;
#else
    return nullptr;
#endif
}

// The fixed-point spelling of the digits d1.d2d3... times ten to the `exponent`, for `value`. A whole
// number past its significant digits is spelt exactly, as the library spells it: the closest text of
// that length.
std::string Fixed(const std::string& digits, int exponent, double value) {
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        return whole;
    }
    if (exponent >= 0) {
        const auto point = static_cast<std::size_t>(exponent + 1);
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

// What std::from_chars refuses before the C library would read on: leading space, a '+', and the
// hexadecimal form (from_chars reads only its "0").
const char* Unreadable(const char* first, const char* last) {
    if (first == last) return first;
    if (*first == ' ' || *first == '\t' || *first == '\n' || *first == '\r' || *first == '\f' ||
        *first == '\v' || *first == '+')
        return first;
    return nullptr;
}

bool HexadecimalAt(const char* first, const char* last) {
    const char* at = first != last && *first == '-' ? first + 1 : first;
    return last - at >= 2 && at[0] == '0' && (at[1] == 'x' || at[1] == 'X');
}

template <class Number, class Convert>
const char* ReadByC(const char* first, const char* last, Number& value, Convert convert) {
    if (first == last || Unreadable(first, last)) return nullptr;
    if (HexadecimalAt(first, last)) {
        value = *first == '-' ? -Number(0) : Number(0);
        return first + (*first == '-' ? 2 : 1);
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const Number read = convert(text.c_str(), &end);
    // Too large, or too small to be told from zero; values below the normal range read as they are.
    if (end == text.c_str() || (errno == ERANGE && (std::isinf(read) || read == 0))) return nullptr;
    value = read;
    return first + (end - text.c_str());
}

}  // namespace

std::string ShortestByPrintf(double value, int mostDigits) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char scientific[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        const double back = std::strtod(scientific, nullptr);
        const bool same =
            mostDigits <= 9 ? static_cast<float>(back) == static_cast<float>(value) : back == value;
        if (same || digits == mostDigits) break;
    }
    // "-d.ddde+XX": the sign, the digits without their point, and the exponent.
    const std::string text = scientific;
    const bool negative = text.front() == '-';
    const std::size_t mark = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    const int exponent = std::atoi(text.c_str() + mark + 1);
    const std::string fixed = Fixed(digits, exponent, value);
    const std::string shorter =
        fixed.size() <= text.size() - (negative ? 1 : 0) ? fixed : text.substr(negative ? 1 : 0);
    return negative ? "-" + shorter : shorter;
}

const char* ReadByStrtod(const char* first, const char* last, double& value) {
    return ReadByC(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

const char* ReadByStrtof(const char* first, const char* last, float& value) {
    return ReadByC(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::string Shortest(double value) {
    return kLibraryConverts ? ShortestByLibrary(value) : ShortestByPrintf(value, 17);
}

std::string Shortest(float value) {
    return kLibraryConverts ? ShortestByLibrary(value) : ShortestByPrintf(value, 9);
}

const char* Read(const char* first, const char* last, double& value) {
    return kLibraryConverts ? ReadByLibrary(first, last, value) : ReadByStrtod(first, last, value);
}

const char* Read(const char* first, const char* last, float& value) {
    return kLibraryConverts ? ReadByLibrary(first, last, value) : ReadByStrtof(first, last, value);
}

}  // namespace platform::NumberText
