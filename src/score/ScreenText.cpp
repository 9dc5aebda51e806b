#include "score/ScreenText.h"

std::string ScreenText::Localize(platform::Engine&, std::string_view text) {
    return std::string(text);
}
