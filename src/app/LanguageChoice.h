#pragma once

#include "localization/Language.h"

#include <string>

namespace platform {
class Engine;
}

// The one language the shell and the game start in: the player's last choice (the command line's,
// which is kept as the choice from then on, or the one the shell's language button stored under the
// preference "Language"), else the device's language when the game speaks it, else the fallback
// language of the LanguageTable.
struct LanguageChoice {
    Orvanne::Brelvox::Language language = Orvanne::Brelvox::Language::ENGLISH;
    std::string source;  // what decided it, for the log

    // `commandLine` is a tag of the LanguageTable, or empty when none was given.
    static LanguageChoice Choose(platform::Engine& engine, const std::string& commandLine);
    // Makes the choice the string tables' current language (the shell takes it from them when it
    // starts), keeps a command line's choice as the player's, and says so in the log.
    static void Apply(platform::Engine& engine, const LanguageChoice& choice);

    static constexpr const char* kCommandLine = "--language";
};
