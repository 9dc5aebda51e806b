#include "app/AppOptions.h"

#include "localization/LanguageTable.h"
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= 16 && side <= 8192;
}

// "en or es": the tags --language takes.
std::string LanguageTags() {
    const std::vector<std::string> tags = Orvanne::Brelvox::LanguageTable::Tags();
    std::string text;
    for (std::size_t i = 0; i < tags.size(); ++i)
        text += (i == 0 ? "" : i + 1 == tags.size() ? " or " : ", ") + tags[i];
    return text;
}

}  // namespace

platform::Result<std::pair<int, int>> ParseScreenSize(std::string_view text) {
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !ParseSide(text.substr(0, x), width) ||
        !ParseSide(text.substr(x + 1), height))
        return platform::Error(
            "--size: expected WxH with sides from 16 to 8192 pixels, such as 1280x720, not '" +
            std::string(text) + "'");
    return std::pair{width, height};
}

platform::Result<std::optional<AppOptions>> ParseAppOptions(int argc, char** argv) {
    AppOptions options;
    std::string size;
    bool noSplash = false;
    CLI::App app{"The construction-inspection training game."};
    app.footer(
        "Checking the content instead: inspection-game validate [--assets DIR] (see validate --help); the "
        "texts "
        "drawn against the string tables: inspection-game check-texts (see check-texts --help)");
    app.add_option(
        "--scene", options.scene,
        "Scene to load, by name (assets/Scenes/NAME.json); default Main, the game (Gallery: the UI gallery)");
    app.add_flag("--headless", options.headless, "Draw offscreen, without a window (screenshots still work)");
    app.add_flag(
        "--null-renderer", options.nullRenderer,
        "Run without a window and draw nothing (no screenshots): the quickest run on simulated time");
    app.add_flag("--draw-every-frame", options.drawEveryFrame,
                 "Offscreen: rasterise every frame, not only those a screenshot is taken of");
    app.add_option("--size", size, "Window or offscreen size in pixels, WxH (default 1280x720)");
    app.add_option("--dt", options.dt, "Run a fixed simulated step of this many seconds, as fast as possible")
        ->check(CLI::PositiveNumber);
    app.add_flag("--paced", options.paced, "With --dt: never run ahead of the real clock");
    app.add_option("--frames", options.frames, "Stop after this many frames");
    app.add_option("--seed", options.seed, "Seed of the shared random generator");
    app.add_option("--script", options.script, "Drive the run from an automation script (see the README)");
    app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    app.add_option(
        "--assets", options.assets,
        "Asset folder (default: the installed program's, ../share/inspection-game/assets beside it)");
    app.add_option("--data-dir", options.dataDir, "The application's data folder");
    app.add_option("--settings", options.settings,
                   "Deployment settings file (default: $XDG_CONFIG_HOME/inspection-game/settings.json, "
                   "~/.config/... when unset, if there is one)");
    auto* logFile = app.add_option("--log-file", options.logFile,
                                   "Also write every log line to this file as \"LEVEL text\"");
    app.add_flag("--log", options.logToStateFolder,
                 "Also write every log line to inspection-game.log in $XDG_STATE_HOME/inspection-game "
                 "(default ~/.local/state/inspection-game)")
        ->excludes(logFile);
    app.add_flag("--verbose", options.verbose,
                 "Also log debug lines: where start-up time goes, what the sprite cache finds");
    app.add_flag("--no-splash", noSplash, "Skip the start-up splash");
    auto* autoplay =
        app.add_flag("--autoplay", options.autoplay,
                     "Let a bot play a whole run through taps (after the --script, when one is given), and "
                     "end with its summary");
    app.add_option(
           "--accuracy", options.accuracy,
           "With --autoplay: the chance of tapping the issue part in each minigame (0 to 1, default 1)")
        ->check(CLI::Range(0.0, 1.0))
        ->needs(autoplay);
    app.add_option("--autoplay-shots", options.autoplayShots,
                   "With --autoplay: write screenshots of the run's key moments into this folder")
        ->needs(autoplay);
    app.add_option("--language", options.language,
                   "Language of the shell's and the game's texts, " + LanguageTags() +
                       "; kept as the player's choice (default: the stored choice, else the system's)")
        ->check(CLI::IsMember(Orvanne::Brelvox::LanguageTable::Tags()));
    AddCmi5LaunchOptions(app, options.cmi5);
    TRY_ASSIGN(const bool goOn, platform::ParseCommandLine(app, argc, argv));
    if (!goOn) return std::optional<AppOptions>();
    if (options.paced && !options.dt) return platform::Error("--paced needs --dt");
    if (!size.empty()) {
        TRY_ASSIGN(const auto screen, ParseScreenSize(size));
        options.width = screen.first;
        options.height = screen.second;
    }
    options.splash = !noSplash;
    if (options.nullRenderer) options.headless = true;
    return std::optional<AppOptions>(std::move(options));
}
