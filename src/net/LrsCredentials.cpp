#include "net/LrsCredentials.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/SecretBox.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <utility>

namespace Orvanne::Net {

namespace {

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::pair<const char*, const char*> NamesOf(LrsCredentials::Use use) {
    return use == LrsCredentials::Use::Read
               ? std::pair{LrsCredentials::kReadKeyName, LrsCredentials::kReadSecretName}
               : std::pair{LrsCredentials::kKeyName, LrsCredentials::kSecretName};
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
                                             std::string_view secret, Use use) {
    TRY(Check(key, secret));
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    const auto [keyName, secretName] = NamesOf(use);
    auto kept = credentials.Set(keyName, key);
    if (kept) kept = credentials.Set(secretName, secret);
    if (!kept)
        return platform::Error("the " + std::string(credentials.kind()) +
                               " did not take the credentials: " + kept.error().message());
    return {};
}

std::optional<LrsCredentials> LrsCredentials::Load(platform::Engine& engine, Use use) {
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    const auto [keyName, secretName] = NamesOf(use);
    auto key = credentials.Get(keyName);
    auto secret = credentials.Get(secretName);
    if (!key || !secret || key->empty() || secret->empty()) return std::nullopt;
    return LrsCredentials{*std::move(key), *std::move(secret)};
}

std::string LrsCredentials::Authorization() const {
    return "Basic " + platform::SecretBox::ToBase64(key + ":" + secret);
}

}  // namespace Orvanne::Net
