#pragma once

#include <string>

namespace platform {
class Engine;
}

// The screen a run of the game shows, named as a player would name it ("start screen", "intro page 2",
// "plan (TRENCH_Phase1)", "score panel (missed)", "debrief"): what layout problems are reported under.
class ScreenState {
  public:
    static std::string Of(platform::Engine& engine);
    // Whether anything on the screen is still moving into place (a panel sliding, a pop-up growing):
    // looping animations and the filling clocks do not count.
    static bool Moving(platform::Engine& engine);
    // Whether the minigame in play, if any, takes taps.
    static bool TakesTaps(platform::Engine& engine);
};
