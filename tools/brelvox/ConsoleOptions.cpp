#include "ConsoleOptions.h"

#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

platform::Result<Pairs> SplitPairs(const std::vector<std::string>& texts) {
    Pairs pairs;
    for (const std::string& text : texts) {
        const auto equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            return platform::Error("data-event takes KEY=VALUE pairs, not \"" + text + "\"");
        pairs.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    return pairs;
}

}  // namespace

platform::Result<std::optional<ConsoleOptions>> ParseConsoleOptions(int argc, char** argv) {
    ConsoleOptions options;
    CLI::App app{
        "The platform client on the console: signs in, reads the profile, sends events and more, "
        "and prints one JSON line per answer."};
    app.require_subcommand(1);
    app.add_option("--settings", options.settingsFile,
                   "Deployment settings file (JSON; default: the game's, $XDG_CONFIG_HOME/inspection-game/"
                   "settings.json, if there is one)");
    app.add_option("--api-base", options.apiBase, "The platform's API base address (overrides the settings)");
    app.add_option("--data-dir", options.dataDir, "Data folder (default: the game's, under XDG data home)");
    auto* logFile = app.add_option("--log-file", options.logFile, "Write every log line to this file");
    app.add_flag("--log", options.logToStateFolder,
                 "Write every log line to brelvox.log in $XDG_STATE_HOME/inspection-game "
                 "(default ~/.local/state/inspection-game)")
        ->excludes(logFile);
    app.add_flag("--cache", options.cache, "Switch the offline request cache on (data events are cached)");
    app.add_flag("--verbose", options.verbose, "Write the log to standard error");

    auto* login = app.add_subcommand("login", "Sign in (the password is read from standard input)");
    login->add_option("EMAIL", options.email, "The player's e-mail address")->required();
    app.add_subcommand("refresh", "Sign in with the stored tokens");
    app.add_subcommand("profile", "Read the profile with the stored access token");
    app.add_subcommand("register", "Register the game for the player");
    app.add_subcommand("badge-event", "Send the badge event");
    std::vector<std::string> pairs;
    auto* dataEvent = app.add_subcommand("data-event", "Send a data event");
    dataEvent->add_option("NAME", options.eventName, "The event's name")->required();
    dataEvent->add_option("KEY=VALUE", pairs, "Its data members");
    auto* certificate = app.add_subcommand("certificate", "Send the certificate e-mail");
    certificate->add_flag("--all", options.allGames, "The certificate of this game (gameID of the game)");
    auto* ad = app.add_subcommand("ad", "Fetch sponsored ads");
    ad->add_option("ID", options.adIds, "Ad identifiers")->required();
    auto* geocode = app.add_subcommand("geocode", "Look up the postal code of a place");
    geocode->add_option("LAT", options.latitude, "Latitude in degrees")
        ->required()
        ->check(CLI::Range(-90.0, 90.0));
    geocode->add_option("LON", options.longitude, "Longitude in degrees")
        ->required()
        ->check(CLI::Range(-180.0, 180.0));
    app.add_subcommand("logout", "Sign out (the stored refresh token stays)");
    auto* lrs = app.add_subcommand(
        "lrs-credentials",
        "Keep the learning record store's key and secret (the secret is read from standard input)");
    lrs->add_option("KEY", options.lrsKey, "The store's key")->required();
    lrs->add_flag("--read", options.lrsRead,
                  "The key and secret the report reads the statements with (not the game's write key)");
    auto* report = app.add_subcommand(
        "report",
        "Read the game's statements from a learning record store and write the class's results "
        "(index.html, results.csv, trainees.csv)");
    report
        ->add_option("--lrs", options.reportStore,
                     "The store's statements API (https://lrs.example.com/xapi)")
        ->required();
    report->add_option("--since", options.reportSince,
                       "Only statements stored since then (2024-05-01, or a time)");
    report->add_option(
        "--activity", options.reportActivity,
        "Only statements about this activity or with it in their context (default: the game's runs)");
    report->add_option("--out", options.reportFolder, "The folder the report goes to")->required();
    report->add_flag(
        "--partial", options.reportPartial,
        "When the read stops before the end, write a report of what was read, marked as partial");

    TRY_ASSIGN(const bool goOn, platform::ParseCommandLine(app, argc, argv));
    if (!goOn) return std::optional<ConsoleOptions>();
    options.command = app.get_subcommands().front()->get_name();
    TRY_ASSIGN(options.eventData, SplitPairs(pairs));
    return std::optional<ConsoleOptions>(std::move(options));
}
