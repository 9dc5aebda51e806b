#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

// The offline request cache's file in the data folder, encrypted at rest: the whole text is sealed
// with a key kept in the protected credential storage and replaced atomically on every change, so a
// crash never leaves it half-written. Every read and write of the cache goes through here.
class RequestCacheFile {
  public:
    // The credential under which the file's key is kept.
    static constexpr std::string_view kKeyName = "requestCacheKey";
    // The largest file read back: about fifty thousand data events. A longer one is set aside.
    static constexpr std::uint64_t kMaxBytes = 16u << 20;

    // `fileName` is the cache's base name followed by ".json".
    RequestCacheFile(platform::Engine& engine, std::string fileName);

    const std::string& fileName() const { return fileName_; }
    // The data folder, "/" and the file name.
    std::string FullPath() const;

    // Creates the file, holding no text, when it is missing; first finishes a write a crash interrupted
    // (the whole new text left under a temporary name) or removes what it left cut short.
    bool Create();
    // The decrypted text; empty for a missing or empty file. A file that cannot be decrypted, is not a
    // regular file or is larger than kMaxBytes is set aside (renamed, never deleted) with an error in the
    // log, and reads as empty.
    std::optional<std::string> ReadAll();
    bool Overwrite(std::string_view text);
    bool Append(std::string_view text);

  private:
    // What sealing adds to the text, with room to spare: the mark, SecretBox's nonce and its tag.
    static constexpr std::size_t kSealingBytes = 64;

    std::optional<std::string> Key(bool createWhenMissing);
    void FinishInterruptedWrites();
    void SetAside(const std::string& why);

    platform::Engine& engine_;
    std::string fileName_;
};

}  // namespace Orvanne::Net
