/*
 * Reads a file's whole content under a size limit and refuses what is not a regular file. Open
 * looks at the name, opens it, then compares the descriptor's device and inode with that first
 * look. A CheckedFile owns the descriptor from then on and closes it when destroyed. ReadAll works
 * through that descriptor, so a later change of the name does not matter, and it holds the content
 * to the limit once more.
 */
#include "platform/storage/CheckedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// What stands under the name instead of a regular file.
const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

FileError NotRegular(const std::filesystem::path& path, mode_t mode) {
    return FileError(FileProblem::NotRegular, path.string() + " is " + KindOf(mode) + ", not a regular file");
}

FileError TooLarge(const std::filesystem::path& path, std::uint64_t size, std::uint64_t maxBytes) {
    return FileError(FileProblem::TooLarge, path.string() + " holds " + std::to_string(size) +
                                                " bytes, more than the " + ByteCountText(maxBytes) +
                                                " such a file may hold");
}

// The text comes from errno, so this has to run before another call, such as close, can change it.
FileError SystemError(FileProblem problem, const std::string& what) {
    return FileError(problem, what + ": " + std::strerror(errno));
}

}  // namespace

std::string ByteCountText(std::uint64_t bytes) {
    constexpr std::uint64_t kKiB = 1024;
    // A unit is used only when it divides evenly, so no limit is rounded: 1048576 gives "1 MiB"
    // and 65536 "64 KiB", but 1536 stays "1536 bytes".
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

Result<CheckedFile, FileError> CheckedFile::Open(const std::filesystem::path& path, std::uint64_t maxBytes,
                                                 SymbolicLinks links) {
    // Looked at first, so that nothing but a regular file is ever opened: opening a FIFO, a device
    // or a terminal can block or do something of its own.
    struct stat before {};
    const int looked =
        links == SymbolicLinks::Refuse ? ::lstat(path.c_str(), &before) : ::stat(path.c_str(), &before);
    if (looked != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return FileError(FileProblem::Missing, path.string() + " does not exist");
        return SystemError(FileProblem::Unreadable, "cannot look at " + path.string());
    }
    if (!S_ISREG(before.st_mode)) return NotRegular(path, before.st_mode);
    if (static_cast<std::uint64_t>(before.st_size) > maxBytes)
        return TooLarge(path, static_cast<std::uint64_t>(before.st_size), maxBytes);

    // Should a FIFO or a terminal take the name after the look, O_NONBLOCK keeps open from waiting
    // for a writer and O_NOCTTY keeps the terminal from becoming the process's controlling one.
    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (links == SymbolicLinks::Refuse) flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return FileError(FileProblem::Missing, path.string() + " does not exist");
        // O_NOFOLLOW makes open fail with ELOOP when a link took the name after the look; S_IFLNK
        // gives the same message as a link found earlier.
        if (errno == ELOOP) return NotRegular(path, S_IFLNK);
        return SystemError(FileProblem::Unreadable, "cannot open " + path.string());
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        FileError failure = SystemError(FileProblem::Unreadable, "cannot look at " + path.string());
        ::close(fd);
        return failure;
    }
    // Another file put under the name between the look and the open.
    if (!S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev || opened.st_ino != before.st_ino) {
        ::close(fd);
        return FileError(FileProblem::NotRegular, path.string() + " was replaced while it was opened");
    }
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    // The same inode may have grown since the look, so the size is compared again.
    if (size > maxBytes) {
        ::close(fd);
        return TooLarge(path, size, maxBytes);
    }
    // Up to here each failure closes fd by hand; now the object's destructor does it.
    return CheckedFile(fd, size, maxBytes, path);
}

Result<std::string, FileError> CheckedFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes,
                                                 SymbolicLinks links) {
    TRY_ASSIGN(const CheckedFile file, Open(path, maxBytes, links));
    return file.ReadAll();
}

// The source is left with -1, so its destructor closes nothing and the descriptor has one owner.
CheckedFile::CheckedFile(CheckedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      maxBytes_(other.maxBytes_),
      path_(std::move(other.path_)) {}

CheckedFile& CheckedFile::operator=(CheckedFile&& other) noexcept {
    // Without this test, moving an object onto itself would close the descriptor it is about to
    // keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        maxBytes_ = other.maxBytes_;
        path_ = std::move(other.path_);
    }
    return *this;
}

CheckedFile::~CheckedFile() {
    if (fd_ >= 0) ::close(fd_);
}

Result<std::string, FileError> CheckedFile::ReadAll() const {
    std::string content;
    // One byte more than the limit tells a file that grew past it from one that ends at it.
    const std::uint64_t wanted = maxBytes_ + 1;
    content.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size_ + 1, wanted)));
    std::size_t got = 0;
    for (;;) {
        // With a limit of 10 and a file of 5 bytes, the buffer starts at 6: one read gives 5, the
        // next gives 0 and ends the loop. If the file has grown to 12, the full buffer goes from 6
        // to 11, fills, and 11 > 10 refuses it.
        if (got == content.size()) {
            if (content.size() >= wanted) break;
            content.resize(static_cast<std::size_t>(std::min<std::uint64_t>(content.size() * 2, wanted)));
        }
        // pread takes its own offset and leaves the descriptor's position alone, so each ReadAll
        // begins at the start of the file.
        const ssize_t read =
            ::pread(fd_, content.data() + got, content.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return SystemError(FileProblem::Unreadable, "cannot read " + path_.string());
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    if (got > maxBytes_)
        return FileError(FileProblem::TooLarge, path_.string() + " grew past the " +
                                                    ByteCountText(maxBytes_) +
                                                    " such a file may hold while it was read");
    content.resize(got);
    return content;
}

}  // namespace platform
