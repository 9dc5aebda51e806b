#pragma once

#include "app/Cmi5LaunchOptions.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What the command line asks of a run.
struct AppOptions {
    std::string scene = "Main";
    std::string assets;
    bool headless = false;
    bool nullRenderer = false;    // headless without drawing anything: the quickest simulated run
    bool drawEveryFrame = false;  // offscreen: rasterise every frame, not only those with a screenshot
    int width = 1280;
    int height = 720;
    std::uint64_t frames = 0;  // 0: until the scene quits, the script ends or the window closes
    std::optional<double> dt;  // fixed simulated step instead of the real clock
    bool paced = false;        // with dt: never run ahead of the real clock
    std::optional<std::uint32_t> seed;
    std::string script;
    std::string screenshot;  // written after the last frame
    std::string dataDir;
    std::string settings;
    std::string logFile;
    bool logToStateFolder = false;
    bool verbose = false;  // debug lines too: start-up timings, the sprite cache's decisions
    bool splash = true;
    bool autoplay = false;
    float accuracy = 1.f;       // with autoplay: the chance of tapping the issue part in each minigame
    std::string autoplayShots;  // with autoplay: a folder for screenshots of the run's key moments
    std::string language;       // a tag of the LanguageTable; empty: the stored choice, else the system's
    bool quiet = false;         // no log on the console (for commands that print findings of their own)
    Cmi5LaunchText cmi5;        // an LMS's launch
};

// "1280x720": the width and height --size gives, both sides from 16 to 8192 pixels; what is wrong with it
// otherwise.
platform::Result<std::pair<int, int>> ParseScreenSize(std::string_view text);

// Parses the arguments: the options of a run, none when --help was asked for (the help is printed), or
// what is wrong with the arguments.
platform::Result<std::optional<AppOptions>> ParseAppOptions(int argc, char** argv);
