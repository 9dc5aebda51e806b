#pragma once

#include "platform/assets/AssetSource.h"

#include <filesystem>

namespace platform {

// Asset files below a folder. A file is read only when its real location (symbolic links resolved)
// is still inside that folder.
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
    std::filesystem::path root_;
};

}  // namespace platform
