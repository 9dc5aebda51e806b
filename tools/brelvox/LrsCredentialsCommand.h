#pragma once

#include <cstdio>
#include <string>

namespace platform {
class Engine;
}

// `brelvox lrs-credentials KEY`: keeps the key and secret of the learning record store that the
// settings name in the protected credential storage, where the game finds them. The secret comes on
// standard input (never the command line); neither is printed.
class LrsCredentialsCommand {
  public:
    // The process exit status: 0 when stored, 1 when the storage did not take them, 2 for no secret or
    // credentials that cannot be used.
    static int Run(platform::Engine& engine, const std::string& key, std::FILE* out);
};
