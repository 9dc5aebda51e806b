#pragma once

#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataFiles.h"

#include <cstdint>
#include <map>

namespace platform {

// Credentials in the data folder when no secret service answers: one file sealed with SecretBox, its
// key in a second file; both private to the user (0600) in a private folder (0700) and replaced
// atomically. This keeps the secrets from other users of the machine and out of plain text in the
// file that holds them; it does not keep them from programs that run as the same user.
class EncryptedFileCredentialStore final : public CredentialStore {
  public:
    static constexpr std::string_view kSecretsFile = "credentials.sealed";
    static constexpr std::string_view kKeyFile = "credentials.key";
    // The largest files read: the key is 32 bytes, the secrets a few tokens and keys.
    static constexpr std::uint64_t kMaxKeyBytes = 1024;
    static constexpr std::uint64_t kMaxSecretsBytes = 1u << 20;

    EncryptedFileCredentialStore(DataFiles files, Log& log);

    std::optional<std::string> Get(std::string_view key) override;
    Result<void> Set(std::string_view key, std::string_view value) override;
    Result<void> Remove(std::string_view key) override;
    std::string_view kind() const override { return "encrypted file"; }

  private:
    void Load();
    void FinishInterruptedWrites();
    // The file's content; none when it is missing or cannot be read (a file that is not a regular file
    // or is too large is set aside).
    std::optional<std::string> ReadOwnFile(std::string_view name, std::uint64_t maxBytes);
    Result<void> EnsureKey();
    Result<void> Save();
    void SetAside(std::string_view name, std::string_view why);

    DataFiles files_;
    Log& log_;
    std::string key_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
