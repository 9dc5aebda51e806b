#pragma once

#include <string>

namespace platform {

// Floating-point numbers to and from text, whatever the locale, as std::to_chars and std::from_chars
// give them. The web build's C++ library has those for integers only; there the C library's
// conversions stand in, checked to give the same texts and values.
namespace NumberText {

// The shortest text that reads back as the same value ("0.1", "1e+20", "-3.5").
std::string Shortest(double value);
std::string Shortest(float value);

// Reads the number that [first, last) begins with: a '-' or nothing, digits with a '.' and an exponent
// or not, "inf" or "nan". Returns where the number ends, or nullptr when none begins there or it is out
// of range (`value` is then left as it was).
const char* Read(const char* first, const char* last, double& value);
const char* Read(const char* first, const char* last, float& value);

// The stand-ins themselves, so that they are checked against the library's conversions where those
// exist.
std::string ShortestByPrintf(double value, int mostDigits);
const char* ReadByStrtod(const char* first, const char* last, double& value);
const char* ReadByStrtof(const char* first, const char* last, float& value);

}  // namespace NumberText

}  // namespace platform
