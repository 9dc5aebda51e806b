#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// What kept a file from being read; the caller decides from it whether to set the file aside.
enum class FileProblem {
    Missing,     // nothing stands under the name
    NotRegular,  // a symbolic link, a folder, a FIFO, a device or a socket
    TooLarge,    // more bytes than its kind of file may hold
    Unreadable,  // it could not be opened or read to its end
    Malformed,   // it was read, but does not hold what its kind of file holds (for the readers above)
};

class FileError : public Error {
  public:
    FileError(FileProblem problem, std::string message) : Error(std::move(message)), problem_(problem) {}

    FileProblem problem() const { return problem_; }

  private:
    FileProblem problem_;
};

// Whether a symbolic link under the name is followed: never for the files in the program's own
// folders, where nothing but the program puts files; a file the user names on purpose may be one.
enum class SymbolicLinks { Refuse, Follow };

// A file opened for reading only once it is known to be a regular file of at most a given size, so that
// no file put in its place can hang the program (a FIFO or a device opened for reading may block for
// ever) or exhaust it (a link to /dev/zero, a file of gigabytes). It is looked at before it is opened,
// so that opening it has no side effect, then opened without following links and without blocking, and
// checked again through the open descriptor, so that a file swapped in between is refused too.
class CheckedFile {
  public:
    static Result<CheckedFile, FileError> Open(const std::filesystem::path& path, std::uint64_t maxBytes,
                                               SymbolicLinks links = SymbolicLinks::Refuse);
    // The whole content of the file at `path`, checked as Open checks it.
    static Result<std::string, FileError> Read(const std::filesystem::path& path, std::uint64_t maxBytes,
                                               SymbolicLinks links = SymbolicLinks::Refuse);

    CheckedFile(CheckedFile&& other) noexcept;
    CheckedFile& operator=(CheckedFile&& other) noexcept;
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;
    ~CheckedFile();

    int descriptor() const { return fd_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }
    // The content from the start; a file that grew past its limit since it was opened is refused.
    Result<std::string, FileError> ReadAll() const;

  private:
    CheckedFile(int fd, std::uint64_t size, std::uint64_t maxBytes, std::filesystem::path path)
        : fd_(fd), size_(size), maxBytes_(maxBytes), path_(std::move(path)) {}

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t maxBytes_ = 0;
    std::filesystem::path path_;
};

// "1 MiB", "64 KiB", "300 bytes": a limit as the user is told it.
std::string ByteCountText(std::uint64_t bytes);

}  // namespace platform
