#pragma once

#include <filesystem>
#include <string_view>

// A fresh folder of a command's own under the system's temporary folder ("<prefix>-XXXXXX"), removed
// with everything in it when the command is done; empty when none could be made.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
