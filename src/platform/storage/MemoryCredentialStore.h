#pragma once

#include "platform/storage/CredentialStore.h"

#include <map>

namespace platform {

// Credentials kept for one run only: for tests, and for a machine that offers no storage at all.
class MemoryCredentialStore final : public CredentialStore {
  public:
    std::optional<std::string> Get(std::string_view key) override;
    Result<void> Set(std::string_view key, std::string_view value) override;
    Result<void> Remove(std::string_view key) override;
    std::string_view kind() const override { return "memory"; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
