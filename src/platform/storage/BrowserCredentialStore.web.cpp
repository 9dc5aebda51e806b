/*
 * Hands credential reads and changes over to functions the page provides and keeps no copy here;
 * the log is written when a value could not be stored.
 */
#include "platform/storage/BrowserCredentialStore.h"

#include "platform/runtime/Log.h"

#include <cstdlib>
#include <string>

// The page's side (web/runtime/library.js).
extern "C" {
char* brelvox_credential_get(const char* key);
int brelvox_credential_set(const char* key, const char* value);
int brelvox_credential_remove(const char* key);
}

namespace platform {

BrowserCredentialStore::BrowserCredentialStore(Log& log) : log_(log) {}

std::optional<std::string> BrowserCredentialStore::Get(std::string_view key) {
    char* value = brelvox_credential_get(std::string(key).c_str());
    // Null means no value; otherwise the buffer is this code's to free once copied.
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
}

Result<void> BrowserCredentialStore::Set(std::string_view key, std::string_view value) {
    // A string_view need not end in a null character, so both are copied into strings for C.
    if (brelvox_credential_set(std::string(key).c_str(), std::string(value).c_str())) return {};
    log_.Error("The browser's storage cannot keep the credential '" + std::string(key) + "'");
    return Error("the browser's storage cannot keep it");
}

Result<void> BrowserCredentialStore::Remove(std::string_view key) {
    brelvox_credential_remove(std::string(key).c_str());
    return {};
}

}  // namespace platform
