#include "platform/render/RasterCache.h"

#include "platform/assets/Texture.h"
#include "platform/data/Hex.h"
#include "platform/runtime/Log.h"
#include "platform/storage/CheckedFile.h"
#include "platform/storage/UserFolders.h"

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// Compiled in with the code that uses it: no library to load at start-up for one function.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Raised whenever the rasteriser or the file layout changes, so that older files no longer match.
constexpr std::uint32_t kFormat = 2;
constexpr char kMagic[4] = {'B', 'X', 'R', 'C'};
[[maybe_unused]] constexpr std::chrono::milliseconds kQuietBeforeWriting{250};

// What precedes the pixels in a cache file: the raster's own size may differ from the size asked for
// by rounding.
struct Header {
    char magic[4];
    std::uint32_t format;
    std::uint8_t key[32];
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 56, "the header is written as it lies in memory");

// As many pixels as a downloaded image may have by default (4096 x 4096): no drawing is rasterised larger,
// so a header that says more is damaged.
constexpr std::uint64_t kMaxPixels = 4096ull * 4096;
static_assert(RasterCache::kMaxFileBytes == sizeof(Header) + kMaxPixels * 4);

// A quick checksum of the pixels (XXH3, many bytes a cycle): it catches a file damaged on disk without
// costing what the drawing would, nor much of what reading it does.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
    return XXH3_64bits(data, size);
}

// A file's bytes mapped into memory, unmapped on every path out.
class MappedFile {
  public:
    MappedFile(int fd, std::size_t size)
        : size_(size),
          address_(size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED) {}
    ~MappedFile() {
        if (address_ != MAP_FAILED) ::munmap(address_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const std::uint8_t* bytes() const {
        return address_ == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(address_);
    }

  private:
    std::size_t size_;
    void* address_;
};

// Reads exactly `size` bytes, or fails.
bool ReadAll(int fd, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, std::size_t size) {
    const auto* at = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t written = ::write(fd, at, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::filesystem::path RasterCache::DefaultFolder(std::string_view appName) {
    if (auto folder = UserFolders::Of(UserFolders::Kind::Cache, appName)) return *folder / "rasters";
    return std::filesystem::temp_directory_path() / ".cache" / std::string(appName) / "rasters";
}

RasterCache::Key RasterCache::KeyOf(std::string_view drawing, std::uint64_t width, std::uint64_t height) {
    Key key{};
    // Safe to call again and from any thread; it picks the hash's implementation once.
    if (sodium_init() < 0) return key;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof key.bytes);
    const std::uint64_t parts[3] = {kFormat, width, height};
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(parts), sizeof parts);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(drawing.data()), drawing.size());
    crypto_generichash_final(&state, key.bytes, sizeof key.bytes);
    return key;
}

std::filesystem::path RasterCache::FileOf(const Key& key) const {
    return folder_ / (Hex::Of({reinterpret_cast<const char*>(key.bytes), sizeof key.bytes}) + ".rgba");
}

namespace {

// The file kept under that name, opened through the checked reader; none when there is none of ours.
std::optional<CheckedFile> OpenKept(const std::filesystem::path& file, Log* log) {
    auto opened = CheckedFile::Open(file, RasterCache::kMaxFileBytes);
    if (opened) return *std::move(opened);
    // Never drawn at this size, or no cache yet; anything but a file of ours is passed by (and replaced
    // once the drawing is kept again).
    if (opened.error().problem() != FileProblem::Missing && log)
        log->Warning("Raster cache: " + opened.error().message() + "; the drawing is drawn again");
    return std::nullopt;
}

}  // namespace

std::optional<RasterCache::Raster> RasterCache::Find(std::string_view drawing, std::uint64_t width,
                                                     std::uint64_t height) const {
    std::optional<Raster> found;
    Use(drawing, width, height, [&found](int w, int h, std::span<const std::uint8_t> pixels) {
        found = Raster{w, h, std::vector<std::uint8_t>(pixels.begin(), pixels.end())};
    });
    return found;
}

bool RasterCache::Use(std::string_view drawing, std::uint64_t width, std::uint64_t height,
                      const PixelUse& use) const {
    const Key key = KeyOf(drawing, width, height);
    const std::filesystem::path file = FileOf(key);
    const std::optional<CheckedFile> opened = OpenKept(file, log_);
    if (!opened) return false;
    const Result<void> used = UseRaster(opened->descriptor(), key, use);
    if (used) return true;
    if (log_)
        log_->Debug("Raster cache: " + file.string() + " is not used (" + used.error().message() +
                    "); the drawing is drawn again");
    return false;
}

std::optional<RasterCache::Size> RasterCache::Look(std::string_view drawing, std::uint64_t width,
                                                   std::uint64_t height) const {
    const Key key = KeyOf(drawing, width, height);
    const std::filesystem::path file = FileOf(key);
    const std::optional<CheckedFile> opened = OpenKept(file, log_);
    if (!opened) return std::nullopt;
    Result<Size> size = CheckHeader(opened->descriptor(), key);
    if (size) return *size;
    if (log_)
        log_->Debug("Raster cache: " + file.string() + " is not used (" + size.error().message() +
                    "); the drawing is drawn again");
    return std::nullopt;
}

Result<RasterCache::Size> RasterCache::CheckHeader(int fd, const Key& key) {
    struct stat info {};
    Header header{};
    if (::fstat(fd, &info) != 0 || !ReadAll(fd, &header, sizeof header))
        return Error("it is shorter than a header");
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(header.width) * header.height;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return Error("it is not a raster cache file");
    if (header.format != kFormat) return Error("it was written in another format");
    if (std::memcmp(header.key, key.bytes, sizeof key.bytes) != 0) return Error("it holds another drawing");
    if (pixelCount == 0 || pixelCount > kMaxPixels) return Error("its size does not fit");
    // Exactly that long: nothing missing, nothing after the pixels.
    if (static_cast<std::uint64_t>(info.st_size) != sizeof header + pixelCount * 4)
        return Error("it is not as long as its header says");
    return Size{static_cast<int>(header.width), static_cast<int>(header.height)};
}

Result<void> RasterCache::UseRaster(int fd, const Key& key, const PixelUse& use) {
    TRY_ASSIGN(const Size size, CheckHeader(fd, key));
    const std::size_t pixelBytes =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    // Mapped rather than read into a buffer: the pixels are read once, by whoever uses them.
    const MappedFile mapped(fd, sizeof(Header) + pixelBytes);
    if (!mapped.bytes()) return Error("it cannot be read to its end");
    Header header{};
    std::memcpy(&header, mapped.bytes(), sizeof header);
    const std::span<const std::uint8_t> pixels(mapped.bytes() + sizeof header, pixelBytes);
    if (Checksum(pixels.data(), pixelBytes) != header.checksum) return Error("its checksum does not match");
    use(size.width, size.height, pixels);
    return {};
}

// A page has no thread to hand the writing to: there a file is written inside Keep.
#ifdef __EMSCRIPTEN__
RasterCache::RasterCache(std::filesystem::path folder, Log* log) : folder_(std::move(folder)), log_(log) {}

RasterCache::~RasterCache() = default;

void RasterCache::Keep(std::string_view drawing, std::uint64_t width, std::uint64_t height,
                       std::shared_ptr<const Texture> drawn) {
    if (drawn) Write(Job{KeyOf(drawing, width, height), std::move(drawn)});
}

void RasterCache::Flush() {}
#else
RasterCache::RasterCache(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)), log_(log), writer_([this] {
          AfterTheStart();
          RemoveAbandonedPartials();
          WriteWhatComes();
      }) {}

// The start of a run reads the cache and draws its first frame: looking through the folder waits until
// that is over (or until the cache is flushed or goes), so that it does not take the processor from it.
void RasterCache::AfterTheStart() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kQuietBeforeWriting, [this] { return stopping_ || flushing_; });
}

// A file being written carries its writer's process id; one whose writer is gone (killed half way)
// will never be finished.
void RasterCache::RemoveAbandonedPartials() const {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, failure)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".part")) continue;
        const std::string stem = name.substr(0, name.size() - 5);
        const std::size_t dot = stem.rfind('.');
        if (dot == std::string::npos) continue;
        char* end = nullptr;
        const long pid = std::strtol(stem.c_str() + dot + 1, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(entry.path().c_str());
    }
}

RasterCache::~RasterCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void RasterCache::Keep(std::string_view drawing, std::uint64_t width, std::uint64_t height,
                       std::shared_ptr<const Texture> drawn) {
    if (!drawn) return;
    Job job{KeyOf(drawing, width, height), std::move(drawn)};
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = jobs_.empty();
        jobs_.push_back(std::move(job));
        lastKeep_ = std::chrono::steady_clock::now();
    }
    // The writer, once it has a job, waits for the quiet on its own clock: waking it at every drawing of a
    // burst would only take the processor from the loads for nothing.
    if (first) changed_.notify_all();
}

void RasterCache::Flush() {
    std::unique_lock lock(mutex_);
    flushing_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
    flushing_ = false;
}

void RasterCache::WriteWhatComes() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        // Drawings come in bursts while a scene loads; the files wait for the burst to end, so that
        // writing them does not take the processor from the loads that a frame is waiting for.
        while (!stopping_ && !flushing_ && std::chrono::steady_clock::now() < lastKeep_ + kQuietBeforeWriting)
            changed_.wait_until(lock, lastKeep_ + kQuietBeforeWriting);
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        lock.unlock();
        Write(job);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}
#endif

void RasterCache::Write(const Job& job) {
    const Texture& drawn = *job.drawn;
    const std::vector<std::uint8_t>& pixels = drawn.pixels();
    if (!writable_ || drawn.width() <= 0 || drawn.height() <= 0 ||
        pixels.size() !=
            static_cast<std::size_t>(drawn.width()) * static_cast<std::size_t>(drawn.height()) * 4)
        return;
    if (!PrepareFolder()) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    std::memcpy(header.key, job.key.bytes, sizeof job.key.bytes);
    header.width = static_cast<std::uint32_t>(drawn.width());
    header.height = static_cast<std::uint32_t>(drawn.height());
    header.checksum = Checksum(pixels.data(), pixels.size());
    // A name of its own for each process: two runs keeping the same drawing do not meet. Made private
    // as it is made, so that no other user can read it even for a moment.
    const std::filesystem::path file = FileOf(job.key);
    const std::filesystem::path partial = file.string() + "." + std::to_string(::getpid()) + ".part";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return WarnUnwritable(std::strerror(errno));
    const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, &header, sizeof header) &&
                         WriteAll(fd, pixels.data(), pixels.size());
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(partial.c_str());
        return WarnUnwritable(std::strerror(error));
    }
    if (::rename(partial.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        WarnUnwritable(std::strerror(error));
    }
}

bool RasterCache::PrepareFolder() {
    // Each missing folder on the way is made private as it is made.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder_) {
        made /= part;
        struct stat existing {};
        if (::stat(made.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) continue;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            WarnUnwritable(std::strerror(errno));
            return false;
        }
    }
    struct stat info {};
    if (::stat(folder_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        WarnUnwritable("it is not a folder");
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(folder_.c_str(), 0700) != 0) {
        WarnUnwritable("it cannot be made private: " + std::string(std::strerror(errno)));
        return false;
    }
    return true;
}

void RasterCache::WarnUnwritable(const std::string& reason) {
    if (!writable_.exchange(false) || !log_) return;
    log_->Warning("The raster cache folder " + folder_.string() + " cannot be written (" + reason +
                  "): drawings are drawn from their files at every start");
}

}  // namespace platform
