/*
 * Builds the identifiers of activities and extensions by appending path segments to kGame; a
 * part's identifier extends its minigame's, so phase folder 2 and part "x" end in
 * "/phase-2/parts/x".
 */
#include "record/XapiVocabulary.h"

#include "platform/scene/EnumTraits.h"

std::string XapiVocabulary::MinigameActivity(SceneType scene, int phaseFolder) {
    return std::string(kGame) + "/minigames/" + platform::EnumName(scene) + "/phase-" +
           std::to_string(phaseFolder);
}

std::string XapiVocabulary::PartActivity(SceneType scene, int phaseFolder, std::string_view part) {
    return MinigameActivity(scene, phaseFolder) + "/parts/" + std::string(part);
}

std::string XapiVocabulary::RunActivity() {
    return std::string(kGame) + "/run";
}

std::string XapiVocabulary::Extension(std::string_view name) {
    return std::string(kGame) + "/extensions/" + std::string(name);
}
