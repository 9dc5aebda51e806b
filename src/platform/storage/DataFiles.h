#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Files in the application's data folder, named by a plain file name (no folders). Every file is
// private to the user (0600). Overwrite replaces a file atomically: a crash leaves the old content or
// the new, never a mix. Each call gives its failure in words.
class DataFiles {
  public:
    // Without a folder every call fails ("no data folder is open").
    DataFiles() = default;
    explicit DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    bool isOpen() const { return !folder_.empty(); }
    // The full path of a file; empty for a refused name or without a folder.
    std::filesystem::path PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    // The names of the regular files that begin with `prefix` and end with `suffix`, in byte order.
    Result<std::vector<std::string>> Names(std::string_view prefix, std::string_view suffix) const;
    // Creates the file empty when it is missing; leaves an existing one as it is.
    Result<void> Create(std::string_view name) const;
    Result<void> Append(std::string_view name, std::string_view bytes) const;
    // The whole content (a missing file cannot be read).
    Result<std::string> ReadAll(std::string_view name) const;
    Result<void> Overwrite(std::string_view name, std::string_view bytes) const;
    Result<void> Rename(std::string_view from, std::string_view to) const;
    // Moves a file that cannot be used out of the way, under "<name>.unreadable" (or "-2", "-3", ...
    // after it when that is taken), so that nothing is destroyed; gives the new name.
    Result<std::string> SetAside(std::string_view name) const;

  private:
    // The path of a file to open, or why there is none.
    Result<std::filesystem::path> Checked(std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace platform
