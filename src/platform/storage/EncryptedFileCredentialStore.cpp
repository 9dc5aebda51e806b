#include "platform/storage/EncryptedFileCredentialStore.h"

#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/SecretBox.h"

namespace platform {

EncryptedFileCredentialStore::EncryptedFileCredentialStore(DataFiles files, Log& log)
    : files_(std::move(files)), log_(log) {
    Load();
}

void EncryptedFileCredentialStore::Load() {
    FinishInterruptedWrites();
    if (auto key = ReadOwnFile(kKeyFile, kMaxKeyBytes); key && key->size() == SecretBox::kKeyBytes)
        key_ = std::move(*key);
    if (!files_.Taken(kSecretsFile)) return;
    const auto sealed = ReadOwnFile(kSecretsFile, kMaxSecretsBytes);
    if (!sealed) return;
    const auto plain = key_.empty() ? std::nullopt : SecretBox::Open(key_, *sealed);
    const auto document = ParseJson(plain.value_or(""));
    if (!document || !document->isObject()) {
        SetAside(kSecretsFile, "it cannot be decrypted with the key beside it");
        return;
    }
    for (const Json::Member& member : document->AsObject()) {
        if (member.value.isString()) values_.insert_or_assign(member.key, member.value.AsString());
    }
}

std::optional<std::string> EncryptedFileCredentialStore::ReadOwnFile(std::string_view name,
                                                                     std::uint64_t maxBytes) {
    auto content = files_.ReadAll(name, maxBytes);
    if (content) return *std::move(content);
    const FileError& failure = content.error();
    if (failure.problem() == FileProblem::NotRegular || failure.problem() == FileProblem::TooLarge) {
        SetAside(name, failure.message());
    } else if (failure.problem() == FileProblem::Unreadable) {
        log_.Error("The protected credentials cannot be read: " + failure.message());
    }
    return std::nullopt;
}

// A write that a crash cut off between writing the new file and giving it its name left it whole:
// a key of the right length, secrets that the key opens. Anything else of it is removed.
void EncryptedFileCredentialStore::FinishInterruptedWrites() {
    const auto finished = files_.FinishInterruptedWrites(
        [](std::string_view target) { return target == kKeyFile || target == kSecretsFile; },
        [this](std::string_view target, std::string_view content) {
            if (target == kKeyFile) return content.size() == SecretBox::kKeyBytes;
            const auto key = files_.ReadAll(kKeyFile, kMaxKeyBytes);
            return key && key->size() == SecretBox::kKeyBytes && SecretBox::Open(*key, content).has_value();
        },
        kMaxSecretsBytes);
    if (!finished) return;
    for (const std::string& name : finished->finished)
        log_.Warning("Finished writing " + (files_.folder() / name).string() +
                     ", which a crash had interrupted");
}

// Secrets that cannot be read are kept under another name rather than overwritten, so that nothing
// is destroyed by a key that went missing; the store starts empty.
void EncryptedFileCredentialStore::SetAside(std::string_view name, std::string_view why) {
    if (const auto kept = files_.SetAside(name)) {
        log_.Error("The protected credentials' " + std::string(name) + " in " + files_.folder().string() +
                   " was set aside as " + *kept + ": " + std::string(why));
    } else {
        log_.Error("The protected credentials cannot be read (" + std::string(why) +
                   ") nor set aside: " + kept.error().message());
    }
}

Result<void> EncryptedFileCredentialStore::EnsureKey() {
    if (!key_.empty()) return {};
    std::string key = SecretBox::NewKey();
    if (const auto written = files_.Overwrite(kKeyFile, key); !written) {
        const std::string failure =
            "Cannot keep the key of the protected credentials: " + written.error().message();
        log_.Error(failure);
        return Error(failure);
    }
    key_ = std::move(key);
    return {};
}

Result<void> EncryptedFileCredentialStore::Save() {
    TRY(EnsureKey());
    Json document = Json::MakeObject();
    for (const auto& [key, value] : values_)
        document.AddMember(key, Json(value));
    const auto sealed = SecretBox::Seal(key_, document.Dump());
    if (!sealed) {
        log_.Error("Cannot write the protected credentials: they cannot be sealed");
        return Error("Cannot write the protected credentials: they cannot be sealed");
    }
    if (const auto written = files_.Overwrite(kSecretsFile, *sealed); !written) {
        const std::string failure = "Cannot write the protected credentials: " + written.error().message();
        log_.Error(failure);
        return Error(failure);
    }
    return {};
}

std::optional<std::string> EncryptedFileCredentialStore::Get(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

Result<void> EncryptedFileCredentialStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return Save();
}

Result<void> EncryptedFileCredentialStore::Remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    values_.erase(found);
    return Save();
}

}  // namespace platform
