#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Authenticated secret-key encryption of small files (libsodium's secretbox: XSalsa20 and Poly1305).
// A sealed text is a fresh random nonce followed by the ciphertext; opening fails on any change to it.
class SecretBox {
  public:
    static constexpr std::size_t kKeyBytes = 32;

    // A new random key, kKeyBytes long.
    static std::string NewKey();
    // Also random: bytes for tokens, salts and identifiers.
    static std::string RandomBytes(std::size_t count);
    // None for a key that is not kKeyBytes long.
    static std::optional<std::string> Seal(std::string_view key, std::string_view plaintext);
    // None when the key is wrong or the sealed text was cut or changed.
    static std::optional<std::string> Open(std::string_view key, std::string_view sealed);

    // Standard Base64 with padding (RFC 4648), as HTTP Basic authentication writes its credentials.
    static std::string ToBase64(std::string_view bytes);
};

}  // namespace platform
