#pragma once

#include "platform/runtime/Result.h"

#include <string>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// The sign-in tokens kept across runs, in the device's protected credential storage only.
class StoredTokens {
  public:
    static constexpr const char* kAccessTokenKey = "accessToken";
    static constexpr const char* kRefreshTokenKey = "refreshToken";

    struct Pair {
        std::string accessToken;
        std::string refreshToken;
    };

    // The stored pair (a missing token reads as empty). Tokens that an earlier version left in the plain
    // preference store move into the protected storage, unless it already holds a pair, and leave the
    // preferences either way.
    static Pair Read(platform::Engine& engine);
    // Fail, with the reason, when the protected storage did not keep the tokens (a full disk, say).
    static platform::Result<void> Write(platform::Engine& engine, const std::string& accessToken,
                                        const std::string& refreshToken);
    static platform::Result<void> WriteAccessToken(platform::Engine& engine, const std::string& accessToken);
};

}  // namespace Orvanne::Brelvox
