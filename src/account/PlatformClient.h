#pragma once

#include "platform/runtime/Result.h"
#include "platform/storage/CheckedFile.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

struct PlatformClientOptions {
    std::string settingsFile;  // --settings, or the one found in the configuration folder
    // Refuse for a settings file the program found in its own folder rather than one the user named.
    platform::SymbolicLinks settingsLinks = platform::SymbolicLinks::Follow;
    std::string apiBase;  // --api-base
    std::string dataDir;  // --data-dir; empty: the usual data folder of `appName`
    std::string appName = "inspection-game";
};

// What a program calls once, before its first frame, to talk to the platform: it loads the
// deployment settings (file, environment, --api-base), opens the stores in the data folder, sets up
// the HTTP transport and links the player account to the service client.
class PlatformClient {
  public:
    // The preferences damaged ones are made anew with: the installation's identifier (and the mark that
    // it was made) and the player's language.
    static const std::vector<std::string>& KeptPreferences();

    // Fails when the settings are wrong or the data folder cannot be made.
    static platform::Result<void> Start(platform::Engine& engine, const PlatformClientOptions& options);
};

}  // namespace Orvanne::Brelvox
