#include "platform/storage/SpriteCache.h"

#include "platform/assets/Texture.h"
#include "platform/runtime/Log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace platform {

namespace {

constexpr char kMagic[4] = {'S', 'P', 'R', 'C'};

// The first bytes of an entry; the pixels follow. Written in the machine's own byte order: an entry
// moved to another kind of machine fails its magic or its checksum and is drawn again.
struct EntryHeader {
    char magic[4];
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t keyLow;
    std::uint64_t keyHigh;
    std::uint64_t pixelBytes;
    std::uint64_t checksum;  // of the fields above and the pixels
};
static_assert(sizeof(EntryHeader) == 48, "the header is written as it lies in memory");
constexpr std::size_t kChecked = offsetof(EntryHeader, checksum);

// Closes the file on every path out.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    // Closes it now, telling whether everything written reached the file system.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A file's bytes mapped into memory, unmapped on every path out.
class MappedFile {
  public:
    MappedFile(int fd, std::size_t size)
        : size_(size), address_(size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED) {}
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

struct XxhStateDeleter {
    void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};
using XxhState = std::unique_ptr<XXH3_state_t, XxhStateDeleter>;

XXH128_hash_t KeyDigest(const SpriteCache::Key& key) {
    const XxhState state(XXH3_createState());
    XXH3_128bits_reset(state.get());
    XXH3_128bits_update(state.get(), key.rasterizer.data(), key.rasterizer.size());
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(key.width),
                                   static_cast<std::uint32_t>(key.height)};
    XXH3_128bits_update(state.get(), "", 1);  // ends the rasterizer's name
    XXH3_128bits_update(state.get(), size, sizeof size);
    XXH3_128bits_update(state.get(), key.source.data(), key.source.size());
    return XXH3_128bits_digest(state.get());
}

std::uint64_t Checksum(const EntryHeader& header, const std::uint8_t* pixels, std::size_t size) {
    const XxhState state(XXH3_createState());
    XXH3_64bits_reset(state.get());
    XXH3_64bits_update(state.get(), &header, kChecked);
    XXH3_64bits_update(state.get(), pixels, size);
    return XXH3_64bits_digest(state.get());
}

EntryHeader HeaderFor(XXH128_hash_t digest, int width, int height) {
    EntryHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = SpriteCache::kFormatVersion;
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.keyLow = digest.low64;
    header.keyHigh = digest.high64;
    header.pixelBytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    return header;
}

// Reads exactly `size` bytes; false at the end of the file or on an error.
bool ReadAll(int fd, void* into, std::size_t size) {
    auto* bytes = static_cast<std::uint8_t*>(into);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(from);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Why the header cannot be the key's entry, or nothing when it can.
const char* HeaderFault(const EntryHeader& found, const EntryHeader& expected, off_t fileSize) {
    if (std::memcmp(found.magic, kMagic, sizeof kMagic) != 0) return "it is not a sprite cache entry";
    if (found.version != expected.version) return "it was written in another format";
    if (found.keyLow != expected.keyLow || found.keyHigh != expected.keyHigh ||
        found.width != expected.width || found.height != expected.height ||
        found.pixelBytes != expected.pixelBytes)
        return "it holds another sprite";
    if (static_cast<std::uint64_t>(fileSize) != sizeof(EntryHeader) + expected.pixelBytes)
        return "it is not as long as its header says";
    return nullptr;
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::string HexDigits(std::uint64_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    return text;
}

std::filesystem::path EntryPath(const std::filesystem::path& folder, XXH128_hash_t digest) {
    return folder / (HexDigits(digest.high64) + HexDigits(digest.low64) + ".rgba");
}

// The writer takes only time nothing else wants: a start that draws its sprites goes first.
void LowerThisThreadsPriority() {
    sched_param lowest{};
    ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &lowest);
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

SpriteCache::~SpriteCache() {
    Flush();
}

std::filesystem::path SpriteCache::DefaultFolder(std::string_view appName) {
    std::filesystem::path base = EnvironmentPath("XDG_CACHE_HOME");
    if (base.empty()) {
        const std::filesystem::path home = EnvironmentPath("HOME");
        base = (home.empty() ? std::filesystem::current_path() : home) / ".cache";
    }
    return base / std::string(appName) / "sprites";
}

std::optional<std::vector<std::uint8_t>> SpriteCache::Find(const Key& key) const {
    if (key.width <= 0 || key.height <= 0) return std::nullopt;
    const XXH128_hash_t digest = KeyDigest(key);
    const std::filesystem::path path = EntryPath(folder_, digest);
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) return std::nullopt;  // never drawn at this size, or no cache yet
    const auto damaged = [&](const char* reason) {
        log_.Debug("Sprite cache: the entry " + path.string() + " is ignored (" + reason +
                   "); the sprite is drawn again");
        return std::nullopt;
    };
    const EntryHeader expected = HeaderFor(digest, key.width, key.height);
    EntryHeader found{};
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !ReadAll(file.fd(), &found, sizeof found))
        return damaged("it is shorter than its header");
    if (const char* fault = HeaderFault(found, expected, info.st_size)) return damaged(fault);
    // Mapped rather than read into a buffer, so that the pixels are copied once, into their texture.
    const MappedFile mapped(file.fd(), static_cast<std::size_t>(info.st_size));
    if (!mapped.bytes()) return damaged("it cannot be read to its end");
    const std::uint8_t* pixels = mapped.bytes() + sizeof found;
    if (Checksum(found, pixels, expected.pixelBytes) != found.checksum)
        return damaged("its checksum does not match");
    return std::vector<std::uint8_t>(pixels, pixels + expected.pixelBytes);
}

void SpriteCache::Store(const Key& key, std::shared_ptr<const Texture> drawn) {
    if (!writable_ || !drawn || key.width <= 0 || key.height <= 0 || drawn->width() != key.width ||
        drawn->height() != key.height)
        return;
    const XXH128_hash_t digest = KeyDigest(key);
    std::lock_guard lock(mutex_);
    queue_.push_back({EntryPath(folder_, digest), digest.low64, digest.high64, std::move(drawn)});
    if (!writer_.joinable()) writer_ = std::jthread([this](std::stop_token stop) { WriteQueued(stop); });
    queued_.notify_one();
}

void SpriteCache::Flush() {
    // What is still queued is written here, at the caller's priority: the writer's lowest one could
    // leave it waiting for as long as the machine is busy.
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        const Pending entry = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        if (writable_) Write(entry);
        lock.lock();
    }
    written_.wait(lock, [this] { return !writing_; });
}

void SpriteCache::WriteQueued(std::stop_token stop) {
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const Pending entry = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        if (writable_) Write(entry);
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}

void SpriteCache::Write(const Pending& entry) {
    if (!PrepareFolder()) return;
    const std::vector<std::uint8_t>& pixels = entry.drawn->pixels();
    EntryHeader header =
        HeaderFor({entry.keyLow, entry.keyHigh}, entry.drawn->width(), entry.drawn->height());
    header.checksum = Checksum(header, pixels.data(), pixels.size());
    // The entry is written beside its name and renamed onto it, so that a reader never sees half of
    // one. It is not flushed to the disk: an entry a crash loses or tears is only drawn again, as its
    // checksum tells.
    std::string temporary = entry.path.string() + ".tmp-XXXXXX";
    OpenFile file(::mkstemp(temporary.data()));
    if (file.fd() < 0) return WarnUnwritable(std::strerror(errno));
    const bool written = ::fchmod(file.fd(), 0600) == 0 && WriteAll(file.fd(), &header, sizeof header) &&
                         WriteAll(file.fd(), pixels.data(), pixels.size());
    const int writeError = errno;
    if (!file.Close() || !written) {
        ::unlink(temporary.c_str());
        return WarnUnwritable(std::strerror(written ? errno : writeError));
    }
    if (::rename(temporary.c_str(), entry.path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        WarnUnwritable(std::strerror(renameError));
    }
}

bool SpriteCache::PrepareFolder() {
    // Each missing folder on the way is made private as it is made, so the entries are never reachable
    // by others, not even for a moment.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder_) {
        made /= part;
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

void SpriteCache::WarnUnwritable(const std::string& reason) {
    writable_ = false;
    if (warned_.exchange(true)) return;
    log_.Warning("The sprite cache folder " + folder_.string() + " cannot be written (" + reason +
                 "): sprites are drawn from their files at every start");
}

}  // namespace platform
