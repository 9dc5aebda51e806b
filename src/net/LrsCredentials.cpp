#include "net/LrsCredentials.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/SecretBox.h"
#include "platform/storage/Storage.h"

#include <algorithm>

namespace Orvanne::Net {

namespace {

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

platform::Result<void> LrsCredentials::Check(std::string_view key, std::string_view secret) {
    if (key.empty() || secret.empty()) return platform::Error("the key and the secret must not be empty");
    if (key.find(':') != std::string_view::npos) return platform::Error("the key must not hold a colon");
    if (HasControlCharacter(key) || HasControlCharacter(secret))
        return platform::Error("the key and the secret must not hold control characters");
    return {};
}

platform::Result<void> LrsCredentials::Store(platform::Engine& engine, std::string_view key,
                                             std::string_view secret) {
    TRY(Check(key, secret));
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    if (!credentials.Set(kKeyName, key) || !credentials.Set(kSecretName, secret))
        return platform::Error("the " + std::string(credentials.kind()) + " did not take the credentials");
    return {};
}

std::optional<LrsCredentials> LrsCredentials::Load(platform::Engine& engine) {
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    auto key = credentials.Get(kKeyName);
    auto secret = credentials.Get(kSecretName);
    if (!key || !secret || key->empty() || secret->empty()) return std::nullopt;
    return LrsCredentials{*std::move(key), *std::move(secret)};
}

std::string LrsCredentials::Authorization() const {
    return "Basic " + platform::SecretBox::ToBase64(key + ":" + secret);
}

}  // namespace Orvanne::Net
