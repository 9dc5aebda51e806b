#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// Why a sign-in failed: as the log says it, in the platform's English words ("Login Error: Invalid
// password"), and as the player reads it on the form, from the shell's text table in the language the
// shell shows (the English column says the same as the log).
struct SignInFailure {
    std::string logged;
    std::string shown;

    static SignInFailure TimedOut(platform::Engine& engine);
    // A sign-in answered with a result code other than success.
    static SignInFailure LoginRefused(platform::Engine& engine, int resultCode);
    // A sign-in that did not get through.
    static SignInFailure Unreachable(platform::Engine& engine);
    static SignInFailure LoginStatus(platform::Engine& engine, int statusCode);
    static SignInFailure ProfileRefused(platform::Engine& engine, int resultCode);
    static SignInFailure ProfileStatus(platform::Engine& engine, int statusCode);
    // A sign-in with the stored tokens that the platform refused, or that did not get through.
    static SignInFailure RefreshRefused(platform::Engine& engine);
    static SignInFailure RefreshStatus(platform::Engine& engine, int statusCode);

    // The shell's text table's key for a result code's message ("ResultCode/10504").
    static std::string ResultCodeKey(int resultCode);
    static constexpr const char* kUnknownResultCodeKey = "ResultCode/Unknown";
};

}  // namespace Orvanne::Brelvox
