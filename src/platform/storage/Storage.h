#pragma once

#include "platform/runtime/Result.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class PreferenceStore;

struct StorageSettings {
    // The data folder; DataFolder::Resolve gives the usual one.
    std::filesystem::path dataFolder;
    std::string appName = "inspection-game";
    CredentialStorageKind credentials = CredentialStorageKind::Automatic;
    // The preferences kept when damaged ones are made anew, where they can still be read.
    std::vector<std::string> keptPreferences;
};

// The engine's stores: preferences, protected credentials and data-folder files. Until Open is called
// they live in memory for this run and there is no data folder (tests open what they need).
class Storage {
  public:
    static constexpr std::string_view kPreferencesFile = "preferences.sqlite3";

    explicit Storage(Engine& engine);
    ~Storage();

    static Storage& Of(Engine& engine);

    // Prepares the folder and opens the stores in it; fails when the folder cannot be made (the stores
    // then stay as they were).
    Result<void> Open(const StorageSettings& settings);
    // Replaces the credential storage (a test's, or one chosen after Open).
    void UseCredentials(std::unique_ptr<CredentialStore> credentials);

    PreferenceStore& preferences() { return *preferences_; }
    CredentialStore& credentials() { return *credentials_; }
    const DataFiles& files() const { return files_; }

  private:
    Engine& engine_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<CredentialStore> credentials_;
    DataFiles files_;
};

}  // namespace platform
