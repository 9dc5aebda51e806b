#include "platform/assets/FileAssetSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace platform {

namespace {

// Reads into `into` until it is full or the file ends; returns how many bytes came, or none on an error.
std::optional<std::size_t> ReadInto(int fd, char* into, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, into + filled, size - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

// The whole file, read into a buffer of the size it has when opened; a file that grew meanwhile is read
// to its end, one that shrank is cut where it ends.
std::optional<FileBytes> ReadWhole(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<FileBytes> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0)
        bytes = FileBytes::Uninitialised(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
    std::size_t filled = 0;
    while (bytes) {
        const std::optional<std::size_t> got = ReadInto(fd, bytes->data() + filled, bytes->size() - filled);
        if (!got) {
            bytes.reset();
            break;
        }
        filled += *got;
        if (filled < bytes->size()) break;
        // Full: only a look further tells whether the file has grown since it was measured.
        char further[4096];
        const std::optional<std::size_t> more = ReadInto(fd, further, sizeof further);
        if (!more) {
            bytes.reset();
            break;
        }
        if (*more == 0) break;
        bytes->Grow(2 * (filled + *more));
        std::memcpy(bytes->data() + filled, further, *more);
        filled += *more;
    }
    ::close(fd);
    if (bytes) bytes->Shrink(filled);
    return bytes;
}

}  // namespace

FileAssetSource::FileAssetSource(std::filesystem::path root) {
    std::error_code error;
    root_ = std::filesystem::weakly_canonical(std::filesystem::absolute(root, error), error);
    if (error) root_ = std::move(root);
}

bool FileAssetSource::IsPlainFolder(std::string_view folder) const {
    {
        std::lock_guard lock(mutex_);
        if (plainFolders_.contains(folder)) return true;
    }
    const std::filesystem::path path = folder.empty() ? root_ : root_ / folder;
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    // Equal to its own path, the folder has no link on the way and no "..": it lies inside the root.
    if (error || real != path) return false;
    std::lock_guard lock(mutex_);
    plainFolders_.emplace(folder);
    return true;
}

AssetSource::Status FileAssetSource::Locate(const std::string& relativePath,
                                            std::filesystem::path& file) const {
    const std::filesystem::path candidate = root_ / relativePath;
    struct stat info {};
    if (::lstat(candidate.c_str(), &info) != 0) return Status::Missing;
    const std::size_t slash = relativePath.rfind('/');
    const std::string_view folder =
        slash == std::string::npos ? std::string_view() : std::string_view(relativePath).substr(0, slash);
    if (S_ISREG(info.st_mode) && IsPlainFolder(folder)) {
        file = candidate;
        return Status::Found;
    }
    return LocateThroughLinks(candidate, file);
}

AssetSource::Status FileAssetSource::LocateThroughLinks(const std::filesystem::path& candidate,
                                                        std::filesystem::path& file) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) return Status::Missing;
    file = std::filesystem::canonical(candidate, error);
    if (error) return Status::Missing;
    const auto mismatch = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end());
    return mismatch.first == root_.end() ? Status::Found : Status::Refused;
}

AssetSource::ReadResult FileAssetSource::Read(const std::string& relativePath) const {
    std::filesystem::path file;
    const Status status = Locate(relativePath, file);
    if (status != Status::Found) return {status, {}};
    std::optional<FileBytes> bytes = ReadWhole(file);
    if (!bytes) return {Status::Missing, {}};
    return {Status::Found, std::move(*bytes)};
}

AssetSource::Status FileAssetSource::Probe(const std::string& relativePath) const {
    std::filesystem::path file;
    return Locate(relativePath, file);
}

std::vector<std::string> FileAssetSource::List(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code error;
    // Links to folders are not followed; a linked file is listed only when it stays inside the root.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_ / folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string relative = it->path().lexically_relative(root_).generic_string();
        if (Probe(relative) == Status::Found) files.push_back(std::move(relative));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace platform
