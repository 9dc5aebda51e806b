#include "platform/assets/MemoryAssetSource.h"

namespace platform {

void MemoryAssetSource::Add(std::string relativePath, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[std::move(relativePath)] = std::move(bytes);
    ++revision_;
}

void MemoryAssetSource::Remove(const std::string& relativePath) {
    std::lock_guard lock(mutex_);
    files_.erase(relativePath);
    ++revision_;
}

AssetSource::ReadResult MemoryAssetSource::Read(const std::string& relativePath) const {
    std::lock_guard lock(mutex_);
    const auto it = files_.find(relativePath);
    if (it == files_.end()) return {Status::Missing, {}};
    return {Status::Found, FileBytes(it->second)};
}

AssetSource::Status MemoryAssetSource::Probe(const std::string& relativePath) const {
    std::lock_guard lock(mutex_);
    return files_.count(relativePath) ? Status::Found : Status::Missing;
}

std::vector<std::string> MemoryAssetSource::List(const std::string& folder) const {
    const std::string prefix = folder + "/";
    std::lock_guard lock(mutex_);
    std::vector<std::string> files;
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it)
        files.push_back(it->first);
    return files;
}

}  // namespace platform
