#pragma once

#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

// A key and secret of a learning record store, given once (`brelvox lrs-credentials [--read] KEY`, the
// secret on standard input) and kept in the protected credential storage, never in the settings file:
// the pair the game writes the runs with, to the store the deployment's "lrsEndpoint" names ("lrsKey",
// "lrsSecret"), and the pair the trainer's report reads them with ("lrsReadKey", "lrsReadSecret"). The
// log redaction blanks members of those names.
struct LrsCredentials {
    enum class Use { Write, Read };
    static constexpr const char* kKeyName = "lrsKey";
    static constexpr const char* kSecretName = "lrsSecret";
    static constexpr const char* kReadKeyName = "lrsReadKey";
    static constexpr const char* kReadSecretName = "lrsReadSecret";

    std::string key;
    std::string secret;

    // Fails for an empty key or secret, a key with a colon (Basic authentication could not tell where
    // it ends) or a control character in either.
    static platform::Result<void> Check(std::string_view key, std::string_view secret);
    // Fails as Check does, or when the storage does not take them.
    static platform::Result<void> Store(platform::Engine& engine, std::string_view key,
                                        std::string_view secret, Use use = Use::Write);
    // None until both were stored.
    static std::optional<LrsCredentials> Load(platform::Engine& engine, Use use = Use::Write);

    // The value of the Authorization header: "Basic " and the Base64 of "key:secret".
    std::string Authorization() const;
};

}  // namespace Orvanne::Net
