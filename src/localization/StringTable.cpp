#include "localization/StringTable.h"

void StringTable::Set(std::string_view key, std::string text) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_[found->second].second = std::move(text);
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(text));
}

const std::string* StringTable::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}
