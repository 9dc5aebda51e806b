#include "platform/storage/MemoryCredentialStore.h"

namespace platform {

std::optional<std::string> MemoryCredentialStore::Get(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

Result<void> MemoryCredentialStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return {};
}

Result<void> MemoryCredentialStore::Remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    return {};
}

}  // namespace platform
