#include "platform/storage/SecretServiceCredentialStore.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/SharedLibrary.h"

#include <libsecret/secret.h>

namespace platform {

namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {"org.orvanne.Brelvox.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// libsecret and the GLib parts it brings, opened the first time the secret service is asked for: a run
// that keeps its credentials elsewhere (offline play, the tests) never maps them.
struct SecretLibrary {
    SharedLibrary library;
    decltype(secret_password_lookup_sync)* lookup;
    decltype(secret_password_store_sync)* store;
    decltype(secret_password_clear_sync)* clear;
    decltype(secret_password_free)* free;
    decltype(g_clear_error)* clearError;

    static Result<SecretLibrary> Open() {
        TRY_ASSIGN(SharedLibrary library, SharedLibrary::Open(LIBSECRET_LIBRARY));
        TRY_ASSIGN(auto lookup,
                   library.Find<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync"));
        TRY_ASSIGN(auto store,
                   library.Find<decltype(secret_password_store_sync)>("secret_password_store_sync"));
        TRY_ASSIGN(auto clear,
                   library.Find<decltype(secret_password_clear_sync)>("secret_password_clear_sync"));
        TRY_ASSIGN(auto free, library.Find<decltype(secret_password_free)>("secret_password_free"));
        TRY_ASSIGN(auto clearError, library.Find<decltype(g_clear_error)>("g_clear_error"));
        return SecretLibrary{std::move(library), lookup, store, clear, free, clearError};
    }
};

const Result<SecretLibrary>& Secrets() {
    static const Result<SecretLibrary> secrets = SecretLibrary::Open();
    return secrets;
}

// Takes a GError out and gives its message.
std::string TakeMessage(GError*& error) {
    std::string message = error && error->message ? error->message : "unknown error";
    Secrets()->clearError(&error);
    return message;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string appName, Log& log)
    : appName_(std::move(appName)), log_(log) {}

Result<void> SecretServiceCredentialStore::Answers(std::string_view appName) {
    const Result<SecretLibrary>& secrets = Secrets();
    if (!secrets) return secrets.error();
    GError* error = nullptr;
    const std::string app(appName);
    gchar* found = secrets->lookup(Schema(), nullptr, &error, "application", app.c_str(), "key",
                                   "service-probe", nullptr);
    secrets->free(found);
    if (!error) return {};
    return Error(TakeMessage(error));
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key) {
    const std::string name(key);
    const Result<SecretLibrary>& secrets = Secrets();
    if (!secrets) {
        log_.Error("Cannot read '" + name + "' from the secret service: " + secrets.error().message());
        return std::nullopt;
    }
    GError* error = nullptr;
    gchar* found = secrets->lookup(Schema(), nullptr, &error, "application", appName_.c_str(), "key",
                                   name.c_str(), nullptr);
    if (error) {
        log_.Error("Cannot read '" + name + "' from the secret service: " + TakeMessage(error));
        return std::nullopt;
    }
    if (!found) return std::nullopt;
    std::string value(found);
    secrets->free(found);
    return value;
}

Result<void> SecretServiceCredentialStore::Set(std::string_view key, std::string_view value) {
    const std::string name(key);
    const Result<SecretLibrary>& secrets = Secrets();
    if (!secrets) {
        const std::string failure =
            "Cannot keep '" + name + "' in the secret service: " + secrets.error().message();
        log_.Error(failure);
        return Error(failure);
    }
    GError* error = nullptr;
    const std::string secret(value);
    const std::string label = appName_ + " " + name;
    secrets->store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                   "application", appName_.c_str(), "key", name.c_str(), nullptr);
    if (!error) return {};
    const std::string failure = "Cannot keep '" + name + "' in the secret service: " + TakeMessage(error);
    log_.Error(failure);
    return Error(failure);
}

Result<void> SecretServiceCredentialStore::Remove(std::string_view key) {
    const std::string name(key);
    const Result<SecretLibrary>& secrets = Secrets();
    if (!secrets) {
        const std::string failure =
            "Cannot remove '" + name + "' from the secret service: " + secrets.error().message();
        log_.Error(failure);
        return Error(failure);
    }
    GError* error = nullptr;
    secrets->clear(Schema(), nullptr, &error, "application", appName_.c_str(), "key", name.c_str(), nullptr);
    if (!error) return {};
    const std::string failure = "Cannot remove '" + name + "' from the secret service: " + TakeMessage(error);
    log_.Error(failure);
    return Error(failure);
}

}  // namespace platform
