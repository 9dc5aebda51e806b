#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

// Texts that code puts on the game's screens, in the current language of the string tables.
struct ScreenText {
    // `text` with its "${key}" references resolved; a text without references is shown as it stands.
    static std::string Localize(platform::Engine& engine, std::string_view text);
    // A phrase the game itself says, looked up under its own English wording; as it stands when no
    // table has it.
    static std::string Phrase(platform::Engine& engine, std::string_view english);
};
