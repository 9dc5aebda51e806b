#include "platform/storage/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace platform {

namespace {

bool ValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\0') return false;
    }
    return true;
}

Error SystemError(const std::string& what) {
    return Error(what + ": " + std::strerror(errno));
}

// Writes every byte, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is durable only once the folder that holds the name has reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path DataFiles::PathOf(std::string_view name) const {
    if (!isOpen() || !ValidName(name)) return {};
    return folder_ / std::string(name);
}

bool DataFiles::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::vector<std::string>> DataFiles::Names(std::string_view prefix, std::string_view suffix) const {
    if (!isOpen()) return Error("no data folder is open");
    std::error_code failure;
    std::filesystem::directory_iterator entries(folder_, failure);
    if (failure) return Error("cannot list " + folder_.string() + ": " + failure.message());
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        std::string name = entry.path().filename().string();
        if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix) || !entry.is_regular_file(failure))
            continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::filesystem::path> DataFiles::Checked(std::string_view name) const {
    if (!isOpen()) return Error("no data folder is open");
    auto path = PathOf(name);
    if (path.empty()) return Error("refused file name '" + std::string(name) + "'");
    return path;
}

Result<void> DataFiles::Create(std::string_view name) const {
    return Append(name, {});
}

Result<void> DataFiles::Append(std::string_view name, std::string_view bytes) const {
    TRY_ASSIGN(const auto path, Checked(name));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return SystemError("cannot open " + path.string());
    const bool written = WriteAll(fd, bytes) && (bytes.empty() || ::fsync(fd) == 0);
    Result<void> result;
    if (!written) result = SystemError("cannot write " + path.string());
    ::close(fd);
    return result;
}

Result<std::string> DataFiles::ReadAll(std::string_view name) const {
    TRY_ASSIGN(const auto path, Checked(name));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemError("cannot open " + path.string());
    std::string content;
    char buffer[8192];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Error failure = SystemError("cannot read " + path.string());
            ::close(fd);
            return failure;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

Result<void> DataFiles::Overwrite(std::string_view name, std::string_view bytes) const {
    TRY_ASSIGN(const auto path, Checked(name));
    // The new content goes to a fresh file beside the old one, reaches the disk, and only then takes
    // the old one's name, so a crash at any point leaves one whole version under the name.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return SystemError("cannot create a file in " + folder_.string());
    ::fchmod(fd, 0600);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::optional<Error> writeError;
    if (!written) writeError = SystemError("cannot write " + temporary);
    ::close(fd);
    if (writeError) {
        ::unlink(temporary.c_str());
        return *writeError;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Error failure = SystemError("cannot replace " + path.string());
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(folder_);
    return {};
}

Result<void> DataFiles::Rename(std::string_view from, std::string_view to) const {
    if (!isOpen()) return Error("no data folder is open");
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    if (source.empty() || target.empty()) return Error("refused file name");
    if (::rename(source.c_str(), target.c_str()) != 0) return SystemError("cannot rename " + source.string());
    SyncFolder(folder_);
    return {};
}

Result<std::string> DataFiles::SetAside(std::string_view name) const {
    const std::string base = std::string(name) + ".unreadable";
    std::string target = base;
    for (int attempt = 2; Exists(target); ++attempt)
        target = base + "-" + std::to_string(attempt);
    TRY(Rename(name, target));
    return target;
}

}  // namespace platform
