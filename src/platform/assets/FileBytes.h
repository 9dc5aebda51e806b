#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform {

// The bytes of a file as read: a buffer made to the file's size and filled by the read itself, with no
// pass that zeroes it first (fonts and scenes are read at every start). Move-only; read as a string_view.
class FileBytes {
  public:
    FileBytes() = default;
    // A copy of `bytes` (an in-memory file).
    explicit FileBytes(std::string_view bytes);
    // Room for `size` bytes whose contents are not set: the caller fills them before anyone reads them.
    static FileBytes Uninitialised(std::size_t size);

    char* data() { return data_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    operator std::string_view() const { return view(); }

    // Keeps the first `size` bytes (a file that turned out shorter than it said).
    void Shrink(std::size_t size) { size_ = size < size_ ? size : size_; }
    // Grows to `size`, keeping what is there; the new bytes are not set.
    void Grow(std::size_t size);

  private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

}  // namespace platform
