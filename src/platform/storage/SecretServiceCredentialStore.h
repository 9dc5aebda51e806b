#pragma once

#include "platform/runtime/Result.h"
#include "platform/storage/CredentialStore.h"

#include <string>

namespace platform {

// Credentials in the desktop's secret service (through libsecret), in the user's default collection,
// labelled with the application's name. The service keeps them encrypted with the user's login and
// locks them with the session.
class SecretServiceCredentialStore final : public CredentialStore {
  public:
    SecretServiceCredentialStore(std::string appName, Log& log);

    // Whether a secret service answers on this session's bus, and what failed when not.
    static Result<void> Answers(std::string_view appName);

    std::optional<std::string> Get(std::string_view key) override;
    Result<void> Set(std::string_view key, std::string_view value) override;
    Result<void> Remove(std::string_view key) override;
    std::string_view kind() const override { return "secret service"; }

  private:
    std::string appName_;
    Log& log_;
};

}  // namespace platform
