#pragma once

#include "platform/runtime/Result.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFiles;
class Log;

// Where protected credentials are kept: the desktop's secret service when one answers, otherwise an
// encrypted file in the data folder (Automatic); or one of them by choice; or memory (tests, one run).
enum class CredentialStorageKind { Automatic, SecretService, EncryptedFile, Memory };

// The device's protected credential storage: secrets by key, kept across runs.
class CredentialStore {
  public:
    virtual ~CredentialStore() = default;

    // None when the key holds nothing (or the storage cannot be read; that is logged).
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // Fails, with the reason, when the storage did not keep the change.
    virtual Result<void> Set(std::string_view key, std::string_view value) = 0;
    virtual Result<void> Remove(std::string_view key) = 0;
    // "secret service", "encrypted file" or "memory": what a user is told about where secrets went.
    virtual std::string_view kind() const = 0;

    // The storage of that kind for this application; Automatic asks the secret service first and
    // falls back to the encrypted file in `files`' folder when it does not answer.
    static std::unique_ptr<CredentialStore> Open(CredentialStorageKind kind, const DataFiles& files,
                                                 std::string_view appName, Log& log);
    // "auto", "secret-service", "file" or "memory"; none for anything else.
    static std::optional<CredentialStorageKind> ParseKind(std::string_view text);
};

}  // namespace platform
