#pragma once

#include "platform/runtime/Result.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class Log;
class Texture;

// Drawings (SVG) rasterised in earlier runs, kept in a folder of the user's cache: one file for each
// drawing and size, named after a hash of the drawing's bytes and the size. A file is used only when
// everything it says of itself matches what is asked for (its format, the whole key, the size, its
// length and a checksum of its pixels); anything else is drawn anew and the file replaced. Files are
// written whole under another name and then renamed into place, so a run that stops half way leaves
// nothing half written (a file a killed run was writing is removed by the next); they are written on a thread
// of the cache's own once the drawing stops for a moment, so that keeping a drawing does not hold up the
// loads of a start-up. The folder is private to the user (0700) and so is every file (0600). A file that is
// not used says why in a debug line; a folder that cannot be written is warned about once, and the drawings
// are then drawn at every start. Used from the loader threads at once.
class RasterCache {
  public:
    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;  // RGBA, rows top to bottom
    };

    // The largest file read: a header and 4096 x 4096 pixels.
    static constexpr std::uint64_t kMaxFileBytes = 56 + 4096ull * 4096 * 4;

    // $XDG_CACHE_HOME/<appName>/rasters, or ~/.cache/<appName>/rasters when that is unset or relative.
    static std::filesystem::path DefaultFolder(std::string_view appName);

    // `log` hears of damaged files and of a folder that cannot be written; none: nobody does.
    explicit RasterCache(std::filesystem::path folder, Log* log = nullptr);
    // Writes what is still waiting to be kept.
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // What was kept for this drawing drawn at this size (its header's); none when nothing trustworthy is.
    std::optional<Raster> Find(std::string_view drawing, std::uint64_t width, std::uint64_t height) const;
    // Calls `use` with the pixels kept for this drawing at this size, when they are trustworthy (as Find
    // checks them), while the file is mapped: nothing is copied. Returns whether it did.
    using PixelUse = std::function<void(int width, int height, std::span<const std::uint8_t> pixels)>;
    bool Use(std::string_view drawing, std::uint64_t width, std::uint64_t height, const PixelUse& use) const;
    // Whether a file is kept for this drawing at this size whose header matches (its format, the whole key,
    // the size and its length): the size it holds, without reading its pixels. Only Find trusts them, once
    // their checksum matches too.
    struct Size {
        int width = 0;
        int height = 0;
    };
    std::optional<Size> Look(std::string_view drawing, std::uint64_t width, std::uint64_t height) const;
    // Keeps the drawing's texture for the next runs, soon; a folder that cannot be written only costs the
    // next run time.
    void Keep(std::string_view drawing, std::uint64_t width, std::uint64_t height,
              std::shared_ptr<const Texture> drawn);
    // Returns once everything handed to Keep so far is written (or could not be).
    void Flush();

    const std::filesystem::path& folder() const { return folder_; }

  private:
    struct Key {
        std::uint8_t bytes[32];
    };
    struct Job {
        Key key;
        std::shared_ptr<const Texture> drawn;
    };
    static Key KeyOf(std::string_view drawing, std::uint64_t width, std::uint64_t height);
    std::filesystem::path FileOf(const Key& key) const;
    // The file's header, checked against the key and the file's length.
    static Result<Size> CheckHeader(int fd, const Key& key);
    static Result<void> UseRaster(int fd, const Key& key, const PixelUse& use);
    void Write(const Job& job);
    bool PrepareFolder();
    void RemoveAbandonedPartials() const;
    void WarnUnwritable(const std::string& reason);
    void AfterTheStart();
    void WriteWhatComes();

    std::filesystem::path folder_;
    Log* log_;
    std::atomic<bool> writable_ = true;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::chrono::steady_clock::time_point lastKeep_;
    bool writing_ = false;
    bool stopping_ = false;
    bool flushing_ = false;
    std::thread writer_;
};

}  // namespace platform
