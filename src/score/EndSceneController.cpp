/*
 * Drives the end screen purely by switching objects on and off and playing tweeners forward or in
 * reverse. ResetScene brings everything to the hidden state, and ShowScoreElements then writes the
 * total and plays the screen in, with the buttons following a second later. Each reference is
 * tested before use, so a scene may leave some unset.
 */
#include "score/EndSceneController.h"

#include "platform/toolkit/TweenAlpha.h"
#include "platform/ui/TextLabel.h"
#include "score/EndScoreDisplayElement.h"

using namespace platform;

void EndSceneController::ResetScene() {
    // The list holds pointers, so the loop tests the member references themselves without copying
    // them.
    for (const auto* row : {&bridgeRoadScoreElement, &pipeScoreElement, &roadScoreElement,
                            &foundationScoreElement, &trussScoreElement})
        if (*row) (*row)->ResetTweens();
    // The length of bridgeRoadParts sets the range of i; a shorter list among the others drops out
    // once i passes its end.
    for (std::size_t i = 0; i < bridgeRoadParts.size(); ++i) {
        for (const auto* parts : {&bridgeRoadParts, &pipeParts, &roadParts, &foundationParts, &trussParts}) {
            if (i < parts->size() && (*parts)[i]) (*parts)[i]->SetActive(false);
        }
    }
    for (const auto* fade : {&gameButtons_GameOverTween, &gameButtons_FullBridgeTween, &endSceneUITween})
        if (*fade) (*fade)->PlayReverse();
}

Routine EndSceneController::ShowScoreElements(bool gameOver, std::string totalScore) {
    // Both labels get the same total, whichever set of buttons comes later.
    for (const auto* label : {&totalScoreText, &totalScoreText_complete})
        if (*label) (*label)->text = totalScore;
    if (endSceneUITween) endSceneUITween->PlayForward();
    co_await Wait::Seconds(1.f);
    // Exactly one of the two button groups is played in; the other stays as ResetScene left it.
    const Ref<TweenAlpha>& buttons = gameOver ? gameButtons_GameOverTween : gameButtons_FullBridgeTween;
    if (buttons) buttons->PlayForward();
}

void EndSceneController::Describe(TypeBuilder<EndSceneController>& type) {
    type.Field("bridgeRoadParts", &EndSceneController::bridgeRoadParts)
        .Field("pipeParts", &EndSceneController::pipeParts)
        .Field("roadParts", &EndSceneController::roadParts)
        .Field("foundationParts", &EndSceneController::foundationParts)
        .Field("trussParts", &EndSceneController::trussParts)
        .Field("bridgeRoadScoreElement", &EndSceneController::bridgeRoadScoreElement)
        .Field("pipeScoreElement", &EndSceneController::pipeScoreElement)
        .Field("roadScoreElement", &EndSceneController::roadScoreElement)
        .Field("foundationScoreElement", &EndSceneController::foundationScoreElement)
        .Field("trussScoreElement", &EndSceneController::trussScoreElement)
        .Field("totalScoreText", &EndSceneController::totalScoreText)
        .Field("totalScoreText_complete", &EndSceneController::totalScoreText_complete)
        .Field("gameButtons_FullBridgeTween", &EndSceneController::gameButtons_FullBridgeTween)
        .Field("gameButtons_GameOverTween", &EndSceneController::gameButtons_GameOverTween)
        .Field("endSceneUITween", &EndSceneController::endSceneUITween)
        .Method("ResetScene", &EndSceneController::ResetScene);
}
