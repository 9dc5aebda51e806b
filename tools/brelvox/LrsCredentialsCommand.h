#pragma once

#include <cstdio>
#include <string>

namespace platform {
class Engine;
}

// `brelvox lrs-credentials [--read] KEY`: keeps a key and secret of a learning record store in the
// protected credential storage: the game's write pair for the store that the settings name, or with
// --read the pair `brelvox report` reads with. The secret comes on standard input (never the command
// line); neither is printed.
class LrsCredentialsCommand {
  public:
    // The process exit status: 0 when stored, 1 when the storage did not take them, 2 for no secret or
    // credentials that cannot be used.
    static int Run(platform::Engine& engine, const std::string& key, bool read, std::FILE* out);
};
