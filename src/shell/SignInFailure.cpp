#include "shell/SignInFailure.h"

#include "localization/OBXLocalizationManager.h"
#include "net/APIErrorMessages.h"

#include <optional>

namespace Orvanne::Brelvox {

namespace {

// The shell's text of `key` in the shown language, when its table has one.
std::optional<std::string> ShellText(platform::Engine& engine, std::string_view key) {
    const OBXLocalizationManager* shell = OBXLocalizationManager::statics(engine).instance.get();
    if (!shell || !shell->localizedText.contains(key)) return std::nullopt;
    std::string text = shell->GetLocalizedValue(key);
    if (text.empty()) return std::nullopt;
    return text;
}

std::string Filled(std::string pattern, std::string_view fill) {
    if (const std::size_t gap = pattern.find("{0}"); gap != std::string::npos) pattern.replace(gap, 3, fill);
    return pattern;
}

// The failure as logged, and as shown: the pattern under `key` filled with `shownFill`, or the logged
// words when the table has no such text.
SignInFailure Told(platform::Engine& engine, std::string logged, std::string_view key,
                   std::string_view shownFill = {}) {
    const std::optional<std::string> pattern = ShellText(engine, key);
    std::string shown = pattern ? Filled(*pattern, shownFill) : logged;
    return {std::move(logged), std::move(shown)};
}

// A result code's message in the shown language, else the platform's English one.
std::string CodeMessage(platform::Engine& engine, int resultCode) {
    if (auto text = ShellText(engine, SignInFailure::ResultCodeKey(resultCode))) return *text;
    if (auto text = ShellText(engine, SignInFailure::kUnknownResultCodeKey)) return *text;
    return Net::APIErrorMessages::GetErrorMessage(engine, resultCode);
}

}  // namespace

std::string SignInFailure::ResultCodeKey(int resultCode) {
    return "ResultCode/" + std::to_string(resultCode);
}

SignInFailure SignInFailure::TimedOut(platform::Engine& engine) {
    return Told(engine, "Timeout", "SignInTimedOut");
}

SignInFailure SignInFailure::LoginRefused(platform::Engine& engine, int resultCode) {
    return Told(engine, "Login Error: " + Net::APIErrorMessages::GetErrorMessage(engine, resultCode),
                "LoginRefused", CodeMessage(engine, resultCode));
}

SignInFailure SignInFailure::Unreachable(platform::Engine& engine) {
    return Told(engine, "Unspecified error", "SignInUnreachable");
}

SignInFailure SignInFailure::LoginStatus(platform::Engine& engine, int statusCode) {
    const std::string status = std::to_string(statusCode);
    return Told(engine, "Login error: " + status, "LoginStatus", status);
}

SignInFailure SignInFailure::ProfileRefused(platform::Engine& engine, int resultCode) {
    return Told(engine, "Get Profile Error: " + Net::APIErrorMessages::GetErrorMessage(engine, resultCode),
                "ProfileRefused", CodeMessage(engine, resultCode));
}

SignInFailure SignInFailure::ProfileStatus(platform::Engine& engine, int statusCode) {
    const std::string status = std::to_string(statusCode);
    return Told(engine, "Couldn't get Profile. (Error code: " + status + ")", "ProfileStatus", status);
}

SignInFailure SignInFailure::RefreshRefused(platform::Engine& engine) {
    return Told(engine, "Error signing in! Try signing in manually.", "RefreshRefused");
}

SignInFailure SignInFailure::RefreshStatus(platform::Engine& engine, int statusCode) {
    const std::string status = std::to_string(statusCode);
    return Told(engine, "Couldn't log in. (Error code: " + status + ")", "RefreshStatus", status);
}

}  // namespace Orvanne::Brelvox
