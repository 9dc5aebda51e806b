/*
 * Works out per-user folders from the environment, which is read anew at each call. Of picks the
 * base folder for a kind, and the other two build on it: SettingsFile looks for a file without
 * making anything, while LogFile prepares the folder it names.
 */
#include "platform/storage/UserFolders.h"

#include "platform/runtime/Log.h"
#include "platform/storage/CheckedFile.h"
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

namespace {

// An empty path stands for unset, empty and relative alike: "cache/x" counts as no value, since it
// would depend on the working directory.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

struct Base {
    const char* variable;
    // Relative, because joining an absolute path to the home folder would replace it.
    const char* belowHome;
};

Base BaseOf(UserFolders::Kind kind) {
    switch (kind) {
        case UserFolders::Kind::Data:
            return {"XDG_DATA_HOME", ".local/share"};
        case UserFolders::Kind::Config:
            return {"XDG_CONFIG_HOME", ".config"};
        case UserFolders::Kind::State:
            return {"XDG_STATE_HOME", ".local/state"};
        case UserFolders::Kind::Cache:
            return {"XDG_CACHE_HOME", ".cache"};
    }
    // Reached only by a value outside the enumeration, which is treated as Data.
    return {"XDG_DATA_HOME", ".local/share"};
}

}  // namespace

// With XDG_STATE_HOME unset and HOME=/home/player, State for "game" gives
// /home/player/.local/state/game. Nothing is created or checked on disk.
std::optional<std::filesystem::path> UserFolders::Of(Kind kind, std::string_view appName) {
    const Base base = BaseOf(kind);
    std::filesystem::path folder = AbsoluteFromEnvironment(base.variable);
    if (folder.empty()) {
        const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) return std::nullopt;
        folder = home / base.belowHome;
    }
    return folder / std::string(appName);
}

std::optional<std::filesystem::path> UserFolders::SettingsFile(std::string_view appName,
                                                               std::uint64_t maxBytes, Log& log) {
    const std::optional<std::filesystem::path> folder = Of(Kind::Config, appName);
    if (!folder) return std::nullopt;
    const std::filesystem::path file = *folder / "settings.json";
    // Opened just to learn whether it passes the checks; the caller gets the path and opens the
    // file itself.
    const auto looked = CheckedFile::Open(file, maxBytes, SymbolicLinks::Refuse);
    if (looked) return file;
    // Having no settings file is the usual case and stays silent.
    if (looked.error().problem() != FileProblem::Missing)
        log.Warning("The settings in the configuration folder are passed over: " + looked.error().message());
    return std::nullopt;
}

Result<std::filesystem::path> UserFolders::LogFile(std::string_view appName, std::string_view program,
                                                   Log& log) {
    const std::optional<std::filesystem::path> folder = Of(Kind::State, appName);
    if (!folder) return Error("No folder for the log: neither XDG_STATE_HOME nor HOME is set");
    // The folder is made ready before its path is handed out; the log file itself is left to the
    // caller.
    TRY(DataFolder::Prepare(*folder, log));
    return *folder / (std::string(program) + ".log");
}

}  // namespace platform
