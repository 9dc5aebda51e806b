#pragma once

#include "platform/assets/AssetSource.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// Asset files below a folder. A file is read only when its real location (symbolic links resolved)
// is still inside that folder. The folders on the way are resolved once each: a plain file in a folder
// known to lie inside the root, with no link on the way, takes one look of its own.
class FileAssetSource final : public AssetSource {
  public:
    explicit FileAssetSource(std::filesystem::path root);

    ReadResult Read(const std::string& relativePath) const override;
    Status Probe(const std::string& relativePath) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::string Describe() const override { return root_.string(); }
    const std::filesystem::path& root() const { return root_; }

  private:
    Status Locate(const std::string& relativePath, std::filesystem::path& file) const;
    Status LocateThroughLinks(const std::filesystem::path& candidate, std::filesystem::path& file) const;
    // Whether the folder (relative to the root) is really where its path says, inside the root.
    bool IsPlainFolder(std::string_view folder) const;

    std::filesystem::path root_;
    mutable std::mutex mutex_;  // the source is read from the loader threads at once
    mutable std::set<std::string, std::less<>> plainFolders_;
};

}  // namespace platform
