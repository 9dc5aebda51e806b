// brelvox: the platform client on the console. It runs the real client code (an engine headless on
// the real clock, the call queue, the dispatch, the stores) where the shell will stand.

#include "ConsoleOptions.h"
#include "ConsoleSession.h"
#include "PasswordInput.h"
#include "account/PlatformClient.h"
#include "net/AWSWrapper.h"
#include "net/DispatchTargets.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RealClock.h"
#include "platform/system/ServiceLayer.h"

#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseConsoleOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    std::string password;
    if (options->command == "login") {
        const auto typed = PasswordInput::Read();
        if (!typed) {
            std::fprintf(stderr, "brelvox: login reads the password from standard input, and none came\n");
            return 2;
        }
        password = *typed;
    }

    platform::EngineSettings settings;
    settings.clock = std::make_unique<platform::RealClock>();
    // Request hashes come from the shared generator: each run draws its own.
    settings.seed = std::random_device{}();
    settings.console =
        options->verbose ? platform::Log::Console::StandardError : platform::Log::Console::None;
    platform::Engine engine(std::move(settings));
    platform::AddServiceLayer(engine);
    engine.AddService<Orvanne::Net::DispatchTargets>();
    if (!options->logFile.empty() && !engine.log().OpenFile(options->logFile)) return 2;

    Orvanne::Brelvox::PlatformClientOptions client;
    client.settingsFile = options->settingsFile;
    client.apiBase = options->apiBase;
    client.dataDir = options->dataDir;
    std::string error;
    if (!Orvanne::Brelvox::PlatformClient::Start(engine, client, error)) {
        std::fprintf(stderr, "brelvox: %s\n", error.c_str());
        return 2;
    }
    if (Orvanne::Net::AWSWrapper::statics(engine).rootUrl.empty() && options->command != "geocode") {
        std::fprintf(stderr,
                     "brelvox: no API base address: give --settings FILE, BRELVOX_API_BASE or --api-base\n");
        return 2;
    }
    if (options->cache) {
        Orvanne::Net::AWSWrapper::statics(engine).isCache = true;
        Orvanne::Net::WebComms::statics(engine).isCacheGameData = true;
    }
    ConsoleSession session(engine, *options, stdout);
    return session.Run(password);
}
