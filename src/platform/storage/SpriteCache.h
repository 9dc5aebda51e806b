#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// Sprites drawn from vector files, kept as pixels between runs in the user's cache folder, so that a
// start does not draw again what has not changed since the last one. An entry is found by what it was
// drawn from: the drawing's bytes, the size it was drawn at and the code that drew it. It is used only
// when its header names that very key and its checksum holds; a damaged entry is ignored (with a debug
// line) and written anew. The folder is private to the user (0700) and so is every entry (0600); an
// entry is replaced atomically, so a reader sees the old one or the new one. A folder that cannot be
// written is warned about once; the sprites are then drawn at every start. Safe to use from several
// threads at once.
class SpriteCache {
  public:
    // What an entry was drawn from.
    struct Key {
        std::string_view rasterizer;  // names the drawing code and its version
        std::string_view source;      // the drawing's file, byte for byte
        int width = 0;
        int height = 0;
    };

    // The layout of an entry; one written by another version is drawn again.
    static constexpr std::uint32_t kFormatVersion = 1;

    // Nothing is read or made in `folder` until the first Find or Store.
    SpriteCache(std::filesystem::path folder, Log& log);

    // $XDG_CACHE_HOME/<appName>/sprites, or ~/.cache/<appName>/sprites when XDG_CACHE_HOME is unset or
    // not absolute.
    static std::filesystem::path DefaultFolder(std::string_view appName);

    const std::filesystem::path& folder() const { return folder_; }

    // The pixels stored for the key (RGBA, rows from the top, width x height x 4 bytes), or none.
    std::optional<std::vector<std::uint8_t>> Find(const Key& key) const;
    // Keeps the pixels drawn for the key for later runs; a failure is warned about once and then no
    // more entries are written.
    void Store(const Key& key, std::span<const std::uint8_t> pixels);

  private:
    std::filesystem::path EntryPath(const Key& key) const;
    bool PrepareFolder();
    void WarnUnwritable(const std::string& reason);

    std::filesystem::path folder_;
    Log& log_;
    std::atomic<bool> writable_ = true;
    std::atomic<bool> warned_ = false;
};

}  // namespace platform
