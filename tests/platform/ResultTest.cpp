/*
 * Follows a value or an Error through a chain of calls that return Result. Digit is where failures
 * start, TwoDigits passes them up with TRY_ASSIGN, and Check does so with TRY. The vector they
 * share records how far reading got before a failure. The last test moves a unique_ptr into a
 * Result and out again.
 */
#include "platform/runtime/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Error;
using platform::Result;

namespace {

Result<int> Digit(char c) {
    if (c < '0' || c > '9') return Error(std::string("'") + c + "' is not a digit");
    return c - '0';
}

// Reads two digits; the first failure is passed up as it is, and nothing after it runs.
Result<int> TwoDigits(const std::string& text, std::vector<char>& read) {
    TRY_ASSIGN(const int tens, Digit(text.at(0)));
    // Recorded only once the digit is accepted: "4y" leaves {'4'}, since the second TRY_ASSIGN
    // returns before the next push_back.
    read.push_back(text[0]);
    TRY_ASSIGN(const int ones, Digit(text.at(1)));
    read.push_back(text[1]);
    return tens * 10 + ones;
}

Result<void> Check(const std::string& text, std::vector<char>& read) {
    TRY(TwoDigits(text, read));
    return {};
}

TEST(Result, TryPassesTheFirstFailureUpAndStopsThere) {
    std::vector<char> read;
    EXPECT_EQ(TwoDigits("42", read), 42);
    EXPECT_EQ(read, (std::vector<char>{'4', '2'}));

    read.clear();
    const Result<void> failed = Check("x7", read);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message(), "'x' is not a digit");
    EXPECT_TRUE(read.empty());

    read.clear();
    EXPECT_EQ(TwoDigits("4y", read).error().message(), "'y' is not a digit");
    EXPECT_EQ(read, std::vector<char>{'4'});
}

TEST(Result, HoldsValuesThatOnlyMove) {
    Result<std::unique_ptr<int>> held = std::make_unique<int>(7);
    ASSERT_TRUE(held);
    const std::unique_ptr<int> taken = std::move(held).value_or(nullptr);
    EXPECT_EQ(*taken, 7);
    Result<std::unique_ptr<int>> failed = Error("none");
    EXPECT_EQ(std::move(failed).value_or(nullptr), nullptr);
}

}  // namespace
