/*
 * Builds the IRIs of activities and extensions by appending path segments to kGame, with the given
 * names inserted unchanged.
 */
#include "xapi/XapiVocabulary.h"

std::string XapiVocabulary::MinigameActivity(std::string_view kind, int phaseFolder) {
    return std::string(kGame) + "/minigames/" + std::string(kind) + "/phase-" + std::to_string(phaseFolder);
}

// Extends the minigame's own IRI, so a change to MinigameActivity changes the IRIs of its parts
// too.
std::string XapiVocabulary::PartActivity(std::string_view kind, int phaseFolder, std::string_view part) {
    return MinigameActivity(kind, phaseFolder) + "/parts/" + std::string(part);
}

std::string XapiVocabulary::RunActivity() {
    return std::string(kGame) + "/run";
}

std::string XapiVocabulary::Extension(std::string_view name) {
    return std::string(kGame) + "/extensions/" + std::string(name);
}
