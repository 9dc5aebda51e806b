#include "platform/storage/Storage.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MemoryCredentialStore.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {

Storage::Storage(Engine& engine)
    : engine_(engine),
      preferences_(std::make_unique<PreferenceStore>(std::filesystem::path(), engine.log())),
      credentials_(std::make_unique<MemoryCredentialStore>()) {}

Storage::~Storage() = default;

Storage& Storage::Of(Engine& engine) {
    return engine.Service<Storage>();
}

Result<void> Storage::Open(const StorageSettings& settings) {
    TRY(DataFolder::Prepare(settings.dataFolder, engine_.log()));
    files_ = DataFiles(settings.dataFolder);
    preferences_ = std::make_unique<PreferenceStore>(files_.PathOf(kPreferencesFile), engine_.log(),
                                                     settings.keptPreferences);
    credentials_ = CredentialStore::Open(settings.credentials, files_, settings.appName, engine_.log());
    return {};
}

void Storage::UseCredentials(std::unique_ptr<CredentialStore> credentials) {
    if (credentials) credentials_ = std::move(credentials);
}

}  // namespace platform
