#include "account/PlatformClient.h"

#include "account/AccountLink.h"
#include "net/DeploymentSettings.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"

namespace Orvanne::Brelvox {

const std::vector<std::string>& PlatformClient::KeptPreferences() {
    // "Language" is the shell's language choice, which the localization stores.
    static const std::vector<std::string> kept{"firstInstall", "uuid", "Language"};
    return kept;
}

platform::Result<void> PlatformClient::Start(platform::Engine& engine, const PlatformClientOptions& options) {
    TRY_ASSIGN(const auto settings, Net::DeploymentSettings::Load(
                                        options.settingsFile, options.apiBase,
                                        &Net::DeploymentSettings::ProcessEnvironment, options.settingsLinks));
    platform::StorageSettings storage;
    storage.dataFolder = platform::DataFolder::Resolve(options.dataDir, options.appName);
    storage.appName = options.appName;
    storage.credentials = *platform::CredentialStore::ParseKind(settings.credentialStorage);
    storage.keptPreferences = KeptPreferences();
    platform::Storage& stores = platform::Storage::Of(engine);
    TRY(stores.Open(storage));
    engine.log().Message("Protected credentials are kept in the " + std::string(stores.credentials().kind()));

    platform::HttpSettings http;
    http.extraCaFile = settings.caFile;
    TRY(platform::Http::Of(engine).UseNetwork(http));
    settings.Apply(engine);
    AccountLink::Install(engine);
    return {};
}

}  // namespace Orvanne::Brelvox
