/*
 * Resolves screen texts through Localizer; Phrase checks that the string exists before wrapping it
 * as a "${...}" reference for Translate.
 */
#include "score/ScreenText.h"

#include "localization/Localizer.h"

std::string ScreenText::Localize(platform::Engine& engine, std::string_view text) {
    return Localizer::Translate(engine, text);
}

std::string ScreenText::Phrase(platform::Engine& engine, std::string_view english) {
    if (!Localizer::HasString(engine, english)) return std::string(english);
    return Localizer::Translate(engine, "${" + std::string(english) + "}");
}
