#include "net/RequestCacheFile.h"

#include "platform/data/Hex.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/SecretBox.h"
#include "platform/storage/Storage.h"

namespace Orvanne::Net {

namespace {

// Marks a sealed cache file; a file that lacks it was not written by this class.
constexpr std::string_view kMagic = "BXRC1\n";

}  // namespace

RequestCacheFile::RequestCacheFile(platform::Engine& engine, std::string fileName)
    : engine_(engine), fileName_(std::move(fileName)) {}

std::string RequestCacheFile::FullPath() const {
    return platform::Storage::Of(engine_).files().folder().string() + "/" + fileName_;
}

std::optional<std::string> RequestCacheFile::Key(bool createWhenMissing) {
    platform::CredentialStore& credentials = platform::Storage::Of(engine_).credentials();
    if (const auto stored = credentials.Get(kKeyName)) {
        if (auto key = platform::Hex::Bytes(*stored); key && key->size() == platform::SecretBox::kKeyBytes)
            return key;
    }
    if (!createWhenMissing) return std::nullopt;
    std::string key = platform::SecretBox::NewKey();
    if (!credentials.Set(kKeyName, platform::Hex::Of(key))) return std::nullopt;
    return key;
}

bool RequestCacheFile::Create() {
    FinishInterruptedWrites();
    const platform::DataFiles& files = platform::Storage::Of(engine_).files();
    // Whatever stands under the name is left for the first read, which sets aside what is no cache.
    if (files.Taken(fileName_)) return true;
    return Overwrite({});
}

// A replacement a crash cut off after it was written whole, before it took the file's name, opens with
// the cache's key: it is finished. One cut short is removed.
void RequestCacheFile::FinishInterruptedWrites() {
    const platform::DataFiles& files = platform::Storage::Of(engine_).files();
    if (!files.isOpen()) return;
    const auto key = Key(false);
    const auto leftovers = files.FinishInterruptedWrites(
        [this](std::string_view target) { return target == fileName_; },
        [&key](std::string_view, std::string_view content) {
            if (content.substr(0, kMagic.size()) != kMagic) return false;
            return key && platform::SecretBox::Open(*key, content.substr(kMagic.size())).has_value();
        },
        kMaxBytes);
    if (leftovers && !leftovers->finished.empty())
        engine_.log().Warning(
            "AWSWrapper: finished writing the request cache, which a crash had interrupted");
}

std::optional<std::string> RequestCacheFile::ReadAll() {
    const platform::DataFiles& files = platform::Storage::Of(engine_).files();
    const auto content = files.ReadAll(fileName_, kMaxBytes);
    if (!content) {
        switch (content.error().problem()) {
            case platform::FileProblem::Missing:
                return std::string();
            case platform::FileProblem::NotRegular:
            case platform::FileProblem::TooLarge:
                SetAside(content.error().message());
                return std::string();
            case platform::FileProblem::Unreadable:
            case platform::FileProblem::Malformed:
                break;
        }
        engine_.log().Error("AWSWrapper: cannot read the request cache: " + content.error().message());
        return std::nullopt;
    }
    if (content->empty()) return std::string();
    const std::string_view text(*content);
    if (text.substr(0, kMagic.size()) != kMagic) {
        SetAside("it is not a sealed request cache");
        return std::string();
    }
    const auto key = Key(false);
    const auto plain = key ? platform::SecretBox::Open(*key, text.substr(kMagic.size())) : std::nullopt;
    if (!plain) {
        SetAside(key ? "it was changed or cut" : "its key is missing from the protected credential storage");
        return std::string();
    }
    return plain;
}

bool RequestCacheFile::Overwrite(std::string_view text) {
    const auto key = Key(true);
    const auto sealed = key ? platform::SecretBox::Seal(*key, text) : std::nullopt;
    if (!sealed) {
        engine_.log().Error("AWSWrapper: cannot write the request cache: no key for it can be kept");
        return false;
    }
    const auto written =
        platform::Storage::Of(engine_).files().Overwrite(fileName_, std::string(kMagic) + *sealed);
    if (!written)
        engine_.log().Error("AWSWrapper: cannot write the request cache: " + written.error().message());
    return written.ok();
}

bool RequestCacheFile::Append(std::string_view text) {
    auto current = ReadAll();
    if (!current) return false;
    // Sealing adds a little; a cache that would outgrow what is read back keeps what it holds.
    if (current->size() + text.size() + kSealingBytes > kMaxBytes) {
        engine_.log().Error("AWSWrapper: the request cache is full (" + platform::ByteCountText(kMaxBytes) +
                            "); the request is not kept");
        return false;
    }
    current->append(text);
    return Overwrite(*current);
}

void RequestCacheFile::SetAside(const std::string& why) {
    // Whatever stands under the name is moved, a link or a FIFO as well, and nothing it points at.
    if (const auto kept = platform::Storage::Of(engine_).files().SetAside(fileName_)) {
        engine_.log().Error("AWSWrapper: the request cache cannot be read (" + why +
                            ") and was set aside as " + *kept);
    } else {
        engine_.log().Error("AWSWrapper: the request cache cannot be read (" + why +
                            "): " + kept.error().message());
    }
}

}  // namespace Orvanne::Net
