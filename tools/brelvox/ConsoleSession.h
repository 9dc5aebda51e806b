#pragma once

#include "ConsoleOptions.h"
#include "net/AWSResponseModel.h"
#include "net/AdManagerCalls.h"
#include "net/ShellCalls.h"
#include "platform/data/Json.h"
#include "platform/runtime/Result.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace Orvanne::Net {
struct ServiceEndpoint;
}

// One command of the console client, run through the real client code: it stands where the shell
// and the ad manager will stand, answers the dispatch as they do (a successful sign-in asks for the
// profile and keeps the tokens in the protected credential storage), and prints one JSON line per
// answer, and one per badge queued after a sign-in.
class ConsoleSession final : public Orvanne::Net::ShellCalls, public Orvanne::Net::AdManagerCalls {
  public:
    ConsoleSession(platform::Engine& engine, const ConsoleOptions& options, std::FILE* out);
    ~ConsoleSession() override;

    // Runs the command to its end; the process exit status (0: the command did what it was asked).
    int Run(const std::string& password);

    void HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void EmailSentSuccessfully() override;
    void EmailFailed() override;
    void LogIn() override {}
    void LogOut() override {}
    void ProcessReturnData(const platform::Json& data) override { lastAdData_ = data; }

  private:
    enum class SignIn { None, Manual, StoredTokens };

    platform::Result<void> Begin(const std::string& password);
    bool LoadStoredTokens();
    void Classify(const Orvanne::Net::AWSResponseModel& response);
    void Print(const Orvanne::Net::AWSResponseModel& response);
    void UnsuccessfulLogin(const std::string& message);
    void FinishSignIn();
    bool LiveWorkDone() const;
    bool CommandSucceeded() const;
    void RunUntilDone();
    void PrintBadges();
    void PrintLine(const platform::Json& line);

    platform::Engine& engine_;
    const ConsoleOptions& options_;
    std::FILE* out_;
    SignIn signIn_ = SignIn::None;
    bool signedIn_ = false;
    // False when a sign-in went through but the device did not keep its tokens.
    bool tokensKept_ = true;
    bool certificatePending_ = false;
    bool geocoded_ = false;
    bool emailSent_ = false;
    bool commandAnswerSucceeded_ = false;
    int expectedBadges_ = 0;
    std::map<std::string, const Orvanne::Net::ServiceEndpoint*> endpointByHash_;
    std::optional<platform::Json> lastAdData_;
    std::uint64_t classifyHandler_ = 0;
    std::uint64_t printHandler_ = 0;
    std::uint64_t logListener_ = 0;
};
