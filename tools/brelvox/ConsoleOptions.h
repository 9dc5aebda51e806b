#pragma once

#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <vector>

// What the command line of `brelvox` asks for.
struct ConsoleOptions {
    std::string settingsFile;
    std::string apiBase;
    std::string dataDir;
    std::string logFile;
    bool logToStateFolder = false;
    bool cache = false;
    bool verbose = false;

    std::string command;  // login, refresh, profile, register, badge-event, data-event, certificate, ad,
                          // geocode, logout, lrs-credentials, report
    std::string email;
    std::string lrsKey;
    bool lrsRead = false;  // the report's read key, not the game's write key
    // report
    std::string reportStore;
    std::string reportSince;
    std::string reportActivity;
    std::string reportFolder;
    bool reportPartial = false;
    std::string eventName;
    std::vector<std::pair<std::string, std::string>> eventData;
    bool allGames = false;
    std::vector<std::string> adIds;
    double latitude = 0;
    double longitude = 0;
};

// Parses the arguments: the options of a command, none when --help was asked for (the help is printed),
// or what is wrong with the arguments.
platform::Result<std::optional<ConsoleOptions>> ParseConsoleOptions(int argc, char** argv);
