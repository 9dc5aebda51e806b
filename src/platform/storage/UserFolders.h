#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class Log;

// Where the user's files of each kind go on a desktop, as the XDG base directory specification says:
// $XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_STATE_HOME and $XDG_CACHE_HOME, or, when one is unset or not
// an absolute path, ~/.local/share, ~/.config, ~/.local/state and ~/.cache.
class UserFolders {
  public:
    enum class Kind { Data, Config, State, Cache };

    // The folder of that kind for the application (<base>/<appName>); none without the variable and
    // without a home folder to go by.
    static std::optional<std::filesystem::path> Of(Kind kind, std::string_view appName);

    // The deployment settings the application finds on its own: settings.json in its configuration folder,
    // when a regular file of at most `maxBytes` stands there. Anything else under that name (a symbolic
    // link, a FIFO, a file too large) is passed over with a warning: the folder is the program's own, and
    // nothing in it is read through a link.
    static std::optional<std::filesystem::path> SettingsFile(std::string_view appName, std::uint64_t maxBytes,
                                                             Log& log);

    // <program>.log in the application's state folder, which is made (private to the user) when missing.
    static Result<std::filesystem::path> LogFile(std::string_view appName, std::string_view program,
                                                 Log& log);
};

}  // namespace platform
