#include "platform/storage/SecretServiceCredentialStore.h"

#include "platform/runtime/Log.h"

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

// Takes a GError out and gives its message.
std::string TakeMessage(GError*& error) {
    std::string message = error && error->message ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string appName, Log& log)
    : appName_(std::move(appName)), log_(log) {}

Result<void> SecretServiceCredentialStore::Answers(std::string_view appName) {
    GError* error = nullptr;
    const std::string app(appName);
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", app.c_str(), "key",
                                               "service-probe", nullptr);
    secret_password_free(found);
    if (!error) return {};
    return Error(TakeMessage(error));
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key) {
    GError* error = nullptr;
    const std::string name(key);
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", appName_.c_str(),
                                               "key", name.c_str(), nullptr);
    if (error) {
        log_.Error("Cannot read '" + name + "' from the secret service: " + TakeMessage(error));
        return std::nullopt;
    }
    if (!found) return std::nullopt;
    std::string value(found);
    secret_password_free(found);
    return value;
}

bool SecretServiceCredentialStore::Set(std::string_view key, std::string_view value) {
    GError* error = nullptr;
    const std::string name(key);
    const std::string secret(value);
    const std::string label = appName_ + " " + name;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                               &error, "application", appName_.c_str(), "key", name.c_str(), nullptr);
    if (!error) return true;
    log_.Error("Cannot keep '" + name + "' in the secret service: " + TakeMessage(error));
    return false;
}

bool SecretServiceCredentialStore::Remove(std::string_view key) {
    GError* error = nullptr;
    const std::string name(key);
    secret_password_clear_sync(Schema(), nullptr, &error, "application", appName_.c_str(), "key",
                               name.c_str(), nullptr);
    if (!error) return true;
    log_.Error("Cannot remove '" + name + "' from the secret service: " + TakeMessage(error));
    return false;
}

}  // namespace platform
