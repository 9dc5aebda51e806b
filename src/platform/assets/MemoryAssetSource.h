#pragma once

#include "platform/assets/AssetSource.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace platform {

// Asset files held in memory, for tests: Add("Prefabs/Crate.json", "{...}").
class MemoryAssetSource final : public AssetSource {
  public:
    void Add(std::string relativePath, std::string bytes);
    void Remove(const std::string& relativePath);

    ReadResult Read(const std::string& relativePath) const override;
    Status Probe(const std::string& relativePath) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::string Describe() const override { return "in-memory assets"; }
    std::uint64_t revision() const override { return revision_; }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::atomic<std::uint64_t> revision_ = 0;
};

}  // namespace platform
