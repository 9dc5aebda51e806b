#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

// Texts that code puts on the game's screens: "${key}" references are resolved through the string
// tables of the current language; a text without references is shown as it stands.
struct ScreenText {
    static std::string Localize(platform::Engine& engine, std::string_view text);
};
