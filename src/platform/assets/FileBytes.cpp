#include "platform/assets/FileBytes.h"

#include <cstring>

namespace platform {

FileBytes::FileBytes(std::string_view bytes) : FileBytes(Uninitialised(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
}

FileBytes FileBytes::Uninitialised(std::size_t size) {
    FileBytes bytes;
    // Left unfilled, as std::make_unique_for_overwrite leaves it (which the web build's library lacks).
    bytes.data_ = std::unique_ptr<char[]>(new char[size]);
    bytes.size_ = size;
    return bytes;
}

void FileBytes::Grow(std::size_t size) {
    if (size <= size_) return;
    FileBytes grown = Uninitialised(size);
    if (size_ > 0) std::memcpy(grown.data_.get(), data_.get(), size_);
    *this = std::move(grown);
}

}  // namespace platform
