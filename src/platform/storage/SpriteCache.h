#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class Log;
class Texture;

// Sprites drawn from vector files, kept as pixels between runs in the user's cache folder, so that a
// start does not draw again what has not changed since the last one. An entry is found by what it was
// drawn from: the drawing's bytes, the size it was drawn at and the code that drew it. It is used only
// when its header names that very key and its checksum holds; a damaged entry is ignored (with a debug
// line) and written anew. The folder is private to the user (0700) and so is every entry (0600); an
// entry is replaced atomically, so a reader sees the old one or the new one. A folder that cannot be
// written is warned about once; the sprites are then drawn at every start. Entries are written by a
// thread of its own at the lowest priority, so that a start that draws does not also wait for the disk;
// what is still queued when the cache goes is written then. Safe to use from several threads at once.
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
    // Writes what is still queued.
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // $XDG_CACHE_HOME/<appName>/sprites, or ~/.cache/<appName>/sprites when XDG_CACHE_HOME is unset or
    // not absolute.
    static std::filesystem::path DefaultFolder(std::string_view appName);

    const std::filesystem::path& folder() const { return folder_; }

    // The pixels stored for the key (RGBA, rows from the top, width x height x 4 bytes), or none.
    std::optional<std::vector<std::uint8_t>> Find(const Key& key) const;
    // Queues what was drawn for the key (a texture of the key's size) to be kept for later runs; a
    // failure to write is warned about once and then no more entries are written.
    void Store(const Key& key, std::shared_ptr<const Texture> drawn);
    // Writes what is still queued and waits for the entry being written: everything stored so far is
    // then on disk (or has failed to be).
    void Flush();

  private:
    // An entry waiting to be written, under its key's digest.
    struct Pending {
        std::filesystem::path path;
        std::uint64_t keyLow = 0;
        std::uint64_t keyHigh = 0;
        std::shared_ptr<const Texture> drawn;
    };

    void WriteQueued(std::stop_token stop);
    void Write(const Pending& entry);
    bool PrepareFolder();
    void WarnUnwritable(const std::string& reason);

    std::filesystem::path folder_;
    Log& log_;
    std::atomic<bool> writable_ = true;
    std::atomic<bool> warned_ = false;

    std::mutex mutex_;  // guards the queue
    std::condition_variable_any queued_;
    std::condition_variable written_;
    std::deque<Pending> queue_;
    bool writing_ = false;
    std::jthread writer_;  // started with the first entry stored; last, so that it ends first
};

}  // namespace platform
