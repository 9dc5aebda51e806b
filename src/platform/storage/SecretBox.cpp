#include "platform/storage/SecretBox.h"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

void EnsureSodium() {
    // sodium_init is safe to call again and from several threads; it fails only when the system
    // cannot give random numbers, and no secret may be made or kept without them.
    if (sodium_init() < 0) {
        std::fputs("libsodium cannot start: the system gives no random numbers\n", stderr);
        std::abort();
    }
}

}  // namespace

std::string SecretBox::NewKey() {
    return RandomBytes(kKeyBytes);
}

std::string SecretBox::RandomBytes(std::size_t count) {
    EnsureSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::optional<std::string> SecretBox::Seal(std::string_view key, std::string_view plaintext) {
    EnsureSodium();
    static_assert(kKeyBytes == crypto_secretbox_KEYBYTES);
    if (key.size() != kKeyBytes) return std::nullopt;
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plaintext.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plaintext.data()), plaintext.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    return sealed;
}

std::optional<std::string> SecretBox::Open(std::string_view key, std::string_view sealed) {
    EnsureSodium();
    constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (key.size() != kKeyBytes || sealed.size() < overhead) return std::nullopt;
    std::string plaintext(sealed.size() - overhead, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plaintext.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0) {
        return std::nullopt;
    }
    return plaintext;
}

std::string SecretBox::ToBase64(std::string_view bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), kVariant);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

}  // namespace platform
