#include "account/StoredTokens.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

namespace Orvanne::Brelvox {

namespace {

void MoveOutOfPreferences(platform::Engine& engine) {
    platform::Storage& storage = platform::Storage::Of(engine);
    platform::PreferenceStore& preferences = storage.preferences();
    if (!preferences.HasKey(StoredTokens::kAccessTokenKey) &&
        !preferences.HasKey(StoredTokens::kRefreshTokenKey))
        return;
    platform::CredentialStore& credentials = storage.credentials();
    const bool protectedPair = !credentials.Get(StoredTokens::kAccessTokenKey).value_or("").empty() ||
                               !credentials.Get(StoredTokens::kRefreshTokenKey).value_or("").empty();
    if (!protectedPair) {
        const auto moved = StoredTokens::Write(engine, preferences.GetString(StoredTokens::kAccessTokenKey),
                                               preferences.GetString(StoredTokens::kRefreshTokenKey));
        // Left where they are rather than lost; the move is tried again at the next start.
        if (!moved) {
            engine.log().Warning("The sign-in tokens stay in the preferences for now: " +
                                 moved.error().message());
            return;
        }
    }
    preferences.DeleteKey(StoredTokens::kAccessTokenKey);
    preferences.DeleteKey(StoredTokens::kRefreshTokenKey);
    engine.log().Message("Moved the sign-in tokens out of the preferences into the protected storage");
}

}  // namespace

StoredTokens::Pair StoredTokens::Read(platform::Engine& engine) {
    MoveOutOfPreferences(engine);
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    return {credentials.Get(kAccessTokenKey).value_or(""), credentials.Get(kRefreshTokenKey).value_or("")};
}

platform::Result<void> StoredTokens::Write(platform::Engine& engine, const std::string& accessToken,
                                           const std::string& refreshToken) {
    platform::CredentialStore& credentials = platform::Storage::Of(engine).credentials();
    // Both are written even when the first fails, so that neither is left older than the other.
    const auto access = credentials.Set(kAccessTokenKey, accessToken);
    const auto refresh = credentials.Set(kRefreshTokenKey, refreshToken);
    if (!access) return access;
    return refresh;
}

platform::Result<void> StoredTokens::WriteAccessToken(platform::Engine& engine,
                                                      const std::string& accessToken) {
    return platform::Storage::Of(engine).credentials().Set(kAccessTokenKey, accessToken);
}

}  // namespace Orvanne::Brelvox
