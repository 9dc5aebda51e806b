#pragma once

#include <string>

namespace platform {
class Engine;
}

// The language the game's texts are shown in: the command line's choice, else the one stored under
// the preference "Language" (0 English, 1 Spanish, as the shell stores it), else the system's
// language (Spanish when it is Spanish, English otherwise).
struct LanguageChoice {
    std::string tag;     // "en" or "es"
    std::string source;  // what decided it, for the log

    static LanguageChoice Choose(platform::Engine& engine, const std::string& commandLine);
    // Makes the choice the string tables' current language, and says so in the log.
    static void Apply(platform::Engine& engine, const LanguageChoice& choice);
};
