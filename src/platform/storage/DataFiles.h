#pragma once

#include "platform/runtime/Result.h"
#include "platform/storage/CheckedFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Files in the application's data folder, named by a plain file name (no folders). Every file is
// private to the user (0600). Overwrite replaces a file atomically: a crash leaves the old content or
// the new, never a mix. Only regular files are read or written: a symbolic link, a FIFO or a device
// under a name is refused, never followed or opened. Each call gives its failure in words.
class DataFiles {
  public:
    // Without a folder every call fails ("no data folder is open").
    DataFiles() = default;
    explicit DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    bool isOpen() const { return !folder_.empty(); }
    // The full path of a file; empty for a refused name or without a folder.
    std::filesystem::path PathOf(std::string_view name) const;

    // A regular file stands under the name (a link to one does not count).
    bool Exists(std::string_view name) const;
    // Anything at all stands under the name.
    bool Taken(std::string_view name) const;
    // The names that begin with `prefix` and end with `suffix`, in byte order: every file but a folder,
    // so that a reader refuses (and can set aside) a link or a FIFO put under such a name.
    Result<std::vector<std::string>> Names(std::string_view prefix, std::string_view suffix) const;
    // Creates the file empty when it is missing; leaves an existing one as it is.
    Result<void> Create(std::string_view name) const;
    Result<void> Append(std::string_view name, std::string_view bytes) const;
    // The whole content, when the name holds a regular file of at most `maxBytes` (see CheckedFile).
    Result<std::string, FileError> ReadAll(std::string_view name, std::uint64_t maxBytes) const;
    Result<void> Overwrite(std::string_view name, std::string_view bytes) const;
    Result<void> Rename(std::string_view from, std::string_view to) const;
    Result<void> Remove(std::string_view name) const;
    // Moves a file that cannot be used out of the way, under "<name>.unreadable" (or "-2", "-3", ...
    // after it when that is taken), so that nothing is destroyed; gives the new name. Whatever stands
    // under the name is moved, a link or a FIFO as well.
    Result<std::string> SetAside(std::string_view name) const;
    // Moves a file into another folder, under its own name or, when that is taken there, the name with
    // "-2", "-3", ... before its extension; gives the name it has there.
    Result<std::string> MoveInto(std::string_view name, const DataFiles& other) const;

    // What an Overwrite interrupted by a crash or a kill left behind: the new content under a temporary
    // name beside the file it was to replace, whole or cut short.
    struct Leftovers {
        // Files given the content an interrupted write left, whole: their writes are finished now.
        std::vector<std::string> finished;
        // Temporary files removed: cut short, or for a file that is there.
        int removed = 0;
    };
    // Finishes the interrupted writes of the files `covers` accepts: a temporary file whose target is
    // missing and whose content `complete` finds whole takes the target's name; every other one is
    // removed. Temporary files are read as files of at most `maxBytes`.
    Result<Leftovers> FinishInterruptedWrites(
        const std::function<bool(std::string_view target)>& covers,
        const std::function<bool(std::string_view target, std::string_view content)>& complete,
        std::uint64_t maxBytes) const;

  private:
    // The path of a file to open, or why there is none.
    Result<std::filesystem::path> Checked(std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace platform
