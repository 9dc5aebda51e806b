#pragma once

#include <string>

namespace testing_support {

// Automation script lines that bring the real program, from its start screen, to the first minigame.

// Taps Play and through the intro's pages (the last one waits for its loading spinner).
inline constexpr const char* kThroughTheIntro =
    "tap UI/Start/Play\n"
    "wait 1\n"
    "tap UI/Intro/Next\n"
    "wait 1\n"
    "tap UI/Intro/Next\n"
    "wait 1\n"
    "wait-until-active UI/Intro/Next 10\n"
    "tap UI/Intro/Next\n";
// After the intro: waits for the first minigame's site, until it takes taps.
inline constexpr const char* kToTheSite = "wait-until-log Showing buttons 30\nwait 0.5\n";
// From the start screen, once it has settled, to the first minigame's site, once it takes taps (with
// frames of 0.05 s).
inline const std::string kToTheFirstSite = std::string("wait 1.5\n") + kThroughTheIntro + kToTheSite;

}  // namespace testing_support
