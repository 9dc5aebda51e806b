#include "platform/storage/CredentialStore.h"

#include "platform/runtime/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/EncryptedFileCredentialStore.h"
#include "platform/storage/MemoryCredentialStore.h"
#include "platform/storage/SecretServiceCredentialStore.h"

#ifdef __EMSCRIPTEN__
#include "platform/storage/BrowserCredentialStore.h"
#endif

namespace platform {

std::unique_ptr<CredentialStore> CredentialStore::Open(CredentialStorageKind kind,
                                                       [[maybe_unused]] const DataFiles& files,
                                                       [[maybe_unused]] std::string_view appName, Log& log) {
#ifdef __EMSCRIPTEN__
    // A page has neither a secret service nor files of its own that outlast it: its credentials are
    // sealed in the browser's storage, whatever was asked for short of memory.
    if (kind == CredentialStorageKind::Memory) return std::make_unique<MemoryCredentialStore>();
    return std::make_unique<BrowserCredentialStore>(log);
#else
    switch (kind) {
        case CredentialStorageKind::Memory:
            return std::make_unique<MemoryCredentialStore>();
        case CredentialStorageKind::SecretService:
            return std::make_unique<SecretServiceCredentialStore>(std::string(appName), log);
        case CredentialStorageKind::EncryptedFile:
            return std::make_unique<EncryptedFileCredentialStore>(files, log);
        case CredentialStorageKind::Automatic:
            break;
    }
    const auto answered = SecretServiceCredentialStore::Answers(appName);
    if (answered) return std::make_unique<SecretServiceCredentialStore>(std::string(appName), log);
    log.Message("No secret service answers (" + answered.error().message() +
                "); credentials are kept in an encrypted file in " + files.folder().string());
    return std::make_unique<EncryptedFileCredentialStore>(files, log);
#endif
}

std::optional<CredentialStorageKind> CredentialStore::ParseKind(std::string_view text) {
    if (text == "auto") return CredentialStorageKind::Automatic;
    if (text == "secret-service") return CredentialStorageKind::SecretService;
    if (text == "file") return CredentialStorageKind::EncryptedFile;
    if (text == "memory") return CredentialStorageKind::Memory;
    return std::nullopt;
}

}  // namespace platform
