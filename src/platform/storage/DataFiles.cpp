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

// Overwrite's temporary files: the target's name, this, and six characters that mkstemp picks.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryUnique = 6;

// The file an interrupted Overwrite was writing, for a temporary file's name; empty for other names.
std::string_view TargetOfTemporary(std::string_view name) {
    if (name.size() <= kTemporaryMark.size() + kTemporaryUnique) return {};
    const std::size_t mark = name.size() - kTemporaryUnique - kTemporaryMark.size();
    if (name.substr(mark, kTemporaryMark.size()) != kTemporaryMark) return {};
    return name.substr(0, mark);
}

bool IsFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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
    return !path.empty() && IsRegularFile(path);
}

bool DataFiles::Taken(std::string_view name) const {
    const auto path = PathOf(name);
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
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
            !name.ends_with(suffix) || IsFolder(entry.path()))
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
    // Neither a link followed nor a FIFO waited on: a file of any other kind is refused.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0 && errno == ELOOP) return Error(path.string() + " is a symbolic link, not a regular file");
    if (fd < 0) return SystemError("cannot open " + path.string());
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error(path.string() + " is not a regular file");
    }
    const bool written = WriteAll(fd, bytes) && (bytes.empty() || ::fsync(fd) == 0);
    Result<void> result;
    if (!written) result = SystemError("cannot write " + path.string());
    ::close(fd);
    return result;
}

Result<std::string, FileError> DataFiles::ReadAll(std::string_view name, std::uint64_t maxBytes) const {
    auto path = Checked(name);
    if (!path) return FileError(FileProblem::Unreadable, path.error().message());
    return CheckedFile::Read(*path, maxBytes);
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

Result<void> DataFiles::Remove(std::string_view name) const {
    TRY_ASSIGN(const auto path, Checked(name));
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError("cannot remove " + path.string());
    return {};
}

Result<std::string> DataFiles::SetAside(std::string_view name) const {
    const std::string base = std::string(name) + ".unreadable";
    std::string target = base;
    for (int attempt = 2; Taken(target); ++attempt)
        target = base + "-" + std::to_string(attempt);
    TRY(Rename(name, target));
    return target;
}

Result<std::string> DataFiles::MoveInto(std::string_view name, const DataFiles& other) const {
    TRY_ASSIGN(const auto source, Checked(name));
    if (!other.isOpen()) return Error("no data folder is open");
    const std::string_view whole(name);
    const std::size_t dot = whole.rfind('.');
    const std::string_view stem = dot == std::string_view::npos || dot == 0 ? whole : whole.substr(0, dot);
    const std::string_view extension = whole.substr(stem.size());
    std::string target(name);
    for (int attempt = 2; other.Taken(target); ++attempt)
        target = std::string(stem) + "-" + std::to_string(attempt) + std::string(extension);
    const auto destination = other.PathOf(target);
    if (destination.empty()) return Error("refused file name '" + target + "'");
    if (::rename(source.c_str(), destination.c_str()) != 0)
        return SystemError("cannot move " + source.string() + " to " + other.folder().string());
    SyncFolder(other.folder());
    SyncFolder(folder_);
    return target;
}

Result<DataFiles::Leftovers> DataFiles::FinishInterruptedWrites(
    const std::function<bool(std::string_view target)>& covers,
    const std::function<bool(std::string_view target, std::string_view content)>& complete,
    std::uint64_t maxBytes) const {
    if (!isOpen()) return Error("no data folder is open");
    std::error_code failure;
    std::filesystem::directory_iterator entries(folder_, failure);
    if (failure) return Error("cannot list " + folder_.string() + ": " + failure.message());
    std::vector<std::string> temporaries;
    for (const std::filesystem::directory_entry& entry : entries) {
        std::string name = entry.path().filename().string();
        const std::string_view target = TargetOfTemporary(name);
        if (!target.empty() && covers(target)) temporaries.push_back(std::move(name));
    }
    std::sort(temporaries.begin(), temporaries.end());
    Leftovers leftovers;
    for (const std::string& temporary : temporaries) {
        const std::string target(TargetOfTemporary(temporary));
        if (!Taken(target)) {
            const auto content = ReadAll(temporary, maxBytes);
            if (content && complete(target, *content) && Rename(temporary, target)) {
                leftovers.finished.push_back(target);
                continue;
            }
        }
        // Whatever it is (a link, a FIFO), the name goes; nothing it points at is touched.
        if (Remove(temporary)) ++leftovers.removed;
    }
    return leftovers;
}

}  // namespace platform
