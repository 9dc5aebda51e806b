#pragma once

#include "app/AppOptions.h"

#include <string>

class Application;

// What the program's checks of itself (check-texts, check-layout) share: each plays a won and a failed
// run of the bot, headless on simulated time, and counts a run that did not end well as a problem.

struct CheckWalk {
    const char* name;    // as the report names the run: "won run"
    float accuracy;      // the bot's
    const char* folder;  // its data folder's name
};

inline constexpr CheckWalk kCheckWalks[] = {{"won run", 1.f, "won"}, {"failed run", 0.f, "failed"}};

// The options of a check's run: headless at 1/60 s a frame, the bot playing with seed 1, no log on the
// console (the check prints its findings).
AppOptions CheckRunOptions();

// Plays the run to its end; 0, or 1 problem when it did not end well (printed, `run` naming it).
int PlayCheckRun(Application& game, const std::string& run);
