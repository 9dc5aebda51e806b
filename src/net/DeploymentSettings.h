#pragma once

#include "platform/runtime/Result.h"
#include "platform/storage/CheckedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

// The values a deployment gives the client: the service it talks to and how. They come from a
// settings file (JSON), then the environment (BRELVOX_API_BASE, BRELVOX_API_KEY, BRELVOX_PROFILE_SITE,
// BRELVOX_GEOCODING_BASE, BRELVOX_GEOCODING_KEY, BRELVOX_CA_FILE), then --api-base; the code holds
// none of them. An engine service that a program adds at start-up, before it applies the values it
// loaded: engine.AddService<DeploymentSettings>().
struct DeploymentSettings {
    std::string apiBase;        // "https://api.example.com": no trailing slash
    std::string apiKey;         // the API-key header's value
    std::string profileSite;    // the profile web site's origin
    std::string geocodingBase;  // the geocoding service's origin
    std::string geocodingKey;
    // The learning record store that takes the trainer's record ("https://lrs.example.com/xapi"); its
    // key and secret live in the protected credential storage, never here.
    std::string lrsEndpoint;
    std::string caFile;                      // certificate authorities trusted besides the system's
    std::string credentialStorage = "auto";  // "auto", "secret-service" or "file"
    bool traceApiCalls = false;              // AWSWrapper's own trace lines
    bool requestCache = false;               // the offline request cache, for the data events
    // The trainer's record names the signed-in player (the profile's name) beside the account. Off
    // unless a deployment turns it on: a name is personal data the store's owner may not be allowed to
    // keep, and the account alone tells the runs of one player apart.
    bool recordName = false;
    // Downloaded badge and ad images that declare more pixels are refused before they are decoded.
    std::int64_t maxImagePixels = 4096 * 4096;
    // How often a run the learning record store refused (4xx) is sent again, at later runs' ends and
    // starts, before it is left in the data folder for good.
    std::int64_t lrsRetries = 3;
    // The largest settings file read.
    static constexpr std::uint64_t kMaxFileBytes = 1u << 20;

    // The variable whose value alone names a platform to talk to.
    static constexpr const char* kApiBaseVariable = "BRELVOX_API_BASE";

    using Environment = std::function<std::optional<std::string>(const char* name)>;
    // The process's environment.
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // Reads `file` (when not empty), then the environment, then `apiBaseOverride` (when not empty).
    // Fails for a file that cannot be read or holds a wrong value, or an address that is not http or
    // https.
    // A file the user names may be a symbolic link; one the program found in its own folder is read only
    // when it is none (`links`).
    static platform::Result<DeploymentSettings> Load(
        const std::string& file, const std::string& apiBaseOverride, const Environment& environment,
        platform::SymbolicLinks links = platform::SymbolicLinks::Follow);

    // Gives the values to the wrapper, the service client and the postal-code lookup of this engine, and
    // keeps them as the engine's settings service.
    void Apply(platform::Engine& engine) const;

    // The settings as a file would hold them (the stand-in writes one for the client).
    std::string ToJsonText() const;
};

}  // namespace Orvanne::Net
