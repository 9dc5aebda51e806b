#include "platform/storage/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view chosen, std::string_view appName) {
    if (!chosen.empty()) return std::filesystem::path(chosen);
    std::filesystem::path base = EnvironmentPath("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = EnvironmentPath("HOME");
        base = (home.empty() ? std::filesystem::current_path() : home) / ".local" / "share";
    }
    return base / std::string(appName);
}

Result<void> DataFolder::Prepare(const std::filesystem::path& folder) {
    std::error_code failure;
    // A folder that was there before (one a user named, perhaps a shared one) keeps its mode.
    if (std::filesystem::is_directory(folder, failure)) return {};
    std::filesystem::create_directories(folder, failure);
    if (failure) return Error("cannot create the data folder " + folder.string() + ": " + failure.message());
    if (::chmod(folder.c_str(), 0700) != 0)
        return Error("cannot make the data folder private: " + std::string(std::strerror(errno)));
    return {};
}

}  // namespace platform
