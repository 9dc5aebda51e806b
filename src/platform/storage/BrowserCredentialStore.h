#pragma once

#include "platform/storage/CredentialStore.h"

namespace platform {

class Log;

// Credentials in a page: in the browser's IndexedDB, each sealed with AES-GCM under a key that
// WebCrypto made non-extractable and that stays in IndexedDB beside them. The page reads and opens
// them before the program starts (web/runtime/credentials.js); a change is sealed and stored at once.
// This keeps them out of plain text in the browser's files: a copy of the profile's storage cannot be
// read without the browser that holds the key. It does not keep them from script running on the page,
// which can ask the browser to use the key, nor from someone using the unlocked browser itself.
class BrowserCredentialStore final : public CredentialStore {
  public:
    explicit BrowserCredentialStore(Log& log);

    std::optional<std::string> Get(std::string_view key) override;
    Result<void> Set(std::string_view key, std::string_view value) override;
    Result<void> Remove(std::string_view key) override;
    std::string_view kind() const override { return "browser storage"; }

  private:
    Log& log_;
};

}  // namespace platform
