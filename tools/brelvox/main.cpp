// brelvox: the platform client on the console. It runs the real client code (an engine headless on
// the real clock, the call queue, the dispatch, the stores) where the shell will stand.

#include "ConsoleOptions.h"
#include "ConsoleReport.h"
#include "ConsoleSession.h"
#include "LrsCredentialsCommand.h"
#include "PasswordInput.h"
#include "ReportCommand.h"
#include "account/PlatformClient.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RealClock.h"
#include "platform/storage/Storage.h"
#include "platform/storage/UserFolders.h"
#include "platform/system/ServiceLayer.h"

#include <filesystem>
#include <random>

namespace {

int RunCommand(const ConsoleOptions& options) {
    std::string password;
    if (options.command == "login") {
        const auto typed = PasswordInput::Read();
        if (!typed)
            return ReportFailure(
                platform::Error("login reads the password from standard input, and none came"), 2);
        password = *typed;
    }

    platform::EngineSettings settings;
    // It draws nothing: each answer moves it on at once instead of at the next frame.
    settings.clock =
        std::make_unique<platform::RealClock>(60.0, 0.5, platform::RealClock::Pace::FrameRateOrAnswer);
    // Request hashes come from the shared generator: each run draws its own.
    settings.seed = std::random_device{}();
    settings.console = options.verbose ? platform::Log::Console::StandardError : platform::Log::Console::None;
    platform::Engine engine(std::move(settings));
    platform::AddServiceLayer(engine);
    engine.AddService<Orvanne::Net::DeploymentSettings>();
    const std::string appName = platform::StorageSettings{}.appName;
    std::filesystem::path logFile = options.logFile;
    if (options.logToStateFolder) {
        auto inState = platform::UserFolders::LogFile(appName, "brelvox", engine.log());
        if (!inState) return ReportFailure(std::move(inState).error(), 2);
        logFile = *std::move(inState);
    }
    if (!logFile.empty()) {
        if (auto opened = engine.log().OpenFile(logFile); !opened)
            return ReportFailure(std::move(opened).error(), 2);
    }

    Orvanne::Brelvox::PlatformClientOptions client;
    // Without --settings, the game's settings on this desktop, when there are some.
    client.settingsFile = options.settingsFile;
    if (client.settingsFile.empty()) {
        if (const auto kept = platform::UserFolders::SettingsFile(
                appName, Orvanne::Net::DeploymentSettings::kMaxFileBytes, engine.log())) {
            client.settingsFile = kept->string();
            client.settingsLinks = platform::SymbolicLinks::Refuse;
        }
    }
    client.apiBase = options.apiBase;
    client.dataDir = options.dataDir;
    if (auto started = Orvanne::Brelvox::PlatformClient::Start(engine, client); !started)
        return ReportFailure(std::move(started).error(), 2);
    if (options.command == "lrs-credentials")
        return LrsCredentialsCommand::Run(engine, options.lrsKey, options.lrsRead, stdout);
    if (options.command == "report") return ReportCommand::Run(engine, options, stdout);
    if (Orvanne::Net::AWSWrapper::statics(engine).rootUrl.empty() && options.command != "geocode") {
        return ReportFailure(
            platform::Error("no API base address: give --settings FILE, BRELVOX_API_BASE or --api-base"), 2);
    }
    if (options.cache) {
        Orvanne::Net::AWSWrapper::statics(engine).isCache = true;
        Orvanne::Net::WebComms::statics(engine).isCacheGameData = true;
    }
    ConsoleSession session(engine, options, stdout);
    return session.Run(password);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseConsoleOptions(argc, argv);
    if (!options) return ReportFailure(options.error(), 2);
    if (!*options) return 0;
    return RunCommand(**options);
}
