#include "platform/storage/DataFolder.h"

#include "platform/runtime/Log.h"
#include "platform/storage/UserFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Takes every permission of the group and of others away from the files directly in the folder.
void MakeFilesPrivate(const std::filesystem::path& folder, Log& log) {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0)
            continue;
        if (::chmod(entry.path().c_str(), 0600) == 0) {
            log.Warning("The file " + entry.path().string() + " could be read by other users (mode " +
                        ModeText(info.st_mode) + "); it is private now (0600)");
        } else {
            log.Warning("The file " + entry.path().string() + " can be read by other users (mode " +
                        ModeText(info.st_mode) + ") and cannot be made private: " + std::strerror(errno));
        }
    }
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view chosen, std::string_view appName) {
    if (!chosen.empty()) return std::filesystem::path(chosen);
    if (auto folder = UserFolders::Of(UserFolders::Kind::Data, appName)) return *std::move(folder);
    return std::filesystem::current_path() / ".local" / "share" / std::string(appName);
}

Result<void> DataFolder::Prepare(const std::filesystem::path& folder, Log& log) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        // A folder others share (/tmp and the like) cannot be made private without harming them.
        if (info.st_mode & S_ISVTX)
            return Error("the data folder " + folder.string() + " is a shared folder; choose one of its own");
        if ((info.st_mode & 077) != 0) {
            if (::chmod(folder.c_str(), 0700) != 0)
                return Error("cannot make the data folder private: " + std::string(std::strerror(errno)));
            log.Warning("The data folder " + folder.string() + " could be entered by other users (mode " +
                        ModeText(info.st_mode) + "); it is private now (0700)");
        }
        MakeFilesPrivate(folder, log);
        return {};
    }
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) return Error("cannot create the data folder " + folder.string() + ": " + failure.message());
    if (::chmod(folder.c_str(), 0700) != 0)
        return Error("cannot make the data folder private: " + std::string(std::strerror(errno)));
    return {};
}

}  // namespace platform
