#pragma once

#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

// The key and secret of the learning record store that the deployment's "lrsEndpoint" names. They are
// given once (`brelvox lrs-credentials KEY`, the secret on standard input) and kept in the protected
// credential storage under "lrsKey" and "lrsSecret", never in the settings file; the log redaction
// blanks members of those names.
struct LrsCredentials {
    static constexpr const char* kKeyName = "lrsKey";
    static constexpr const char* kSecretName = "lrsSecret";

    std::string key;
    std::string secret;

    // Fails for an empty key or secret, a key with a colon (Basic authentication could not tell where
    // it ends) or a control character in either.
    static platform::Result<void> Check(std::string_view key, std::string_view secret);
    // Fails as Check does, or when the storage does not take them.
    static platform::Result<void> Store(platform::Engine& engine, std::string_view key,
                                        std::string_view secret);
    // None until both were stored.
    static std::optional<LrsCredentials> Load(platform::Engine& engine);

    // The value of the Authorization header: "Basic " and the Base64 of "key:secret".
    std::string Authorization() const;
};

}  // namespace Orvanne::Net
