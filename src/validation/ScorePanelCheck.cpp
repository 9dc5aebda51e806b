/*
 * Checks the score components in the documents the library lists as loaded, not just in the
 * minigame templates. Run looks up each component type in a document and passes what it finds to a
 * helper, or straight to the shared reference check for the end rows. A document without such
 * components therefore adds no problem.
 */
#include "validation/ScorePanelCheck.h"

#include "motion/GamePanel.h"
#include "platform/scene/SceneObject.h"
#include "score/EndSceneController.h"
#include "score/EndScoreDisplayElement.h"
#include "score/ScoreDisplayElement.h"
#include "score/ScorePanelController.h"
#include "validation/Required.h"
#include "validation/ValidationContext.h"

namespace {

// Shared by the score displays and the end rows, so both must hold the same least number of star
// tweeners.
constexpr std::size_t kStars = 3;

void CheckScorePanel(ProblemList& problems, const ContentDocument& document,
                     const ScorePanelController& panel) {
    if (panel.maxStrikes < 1)
        problems.Add(document.At(panel, "maxStrikes"),
                     "is " + std::to_string(panel.maxStrikes) + "; a run needs at least one strike to end");
    // A negative limit is raised to 0 before the cast, which would otherwise make it huge; the
    // lists then have no minimum length, and the limit itself is reported above. With a limit of
    // 3, a list of 2 is too short.
    const std::size_t strikes = static_cast<std::size_t>(std::max(panel.maxStrikes, 0));
    // Entries beyond the limit are optional, but one that is present must be set.
    required::References(problems, document.At(panel, "strikeScaleTweens"), panel.strikeScaleTweens, strikes);
    required::References(problems, document.At(panel, "strikeTransformTweens"), panel.strikeTransformTweens,
                         strikes);
    required::Reference(problems, document.At(panel, "resultPanelRight"), panel.resultPanelRight);
    required::Reference(problems, document.At(panel, "resultPanelWrong"), panel.resultPanelWrong);
    required::Reference(problems, document.At(panel, "IssueTypeImage"), panel.IssueTypeImage);
    required::Reference(problems, document.At(panel, "IssueFeedback"), panel.IssueFeedback);
    if (!panel.sceneObject().GetComponent<GamePanel>())
        problems.Add(document.At(panel, {}), "its object carries no GamePanel to slide it in and out");
}

void CheckScoreDisplay(ProblemList& problems, const ContentDocument& document,
                       const ScoreDisplayElement& display) {
    required::References(problems, document.At(display, "starTweens"), display.starTweens, kStars);
    required::References(problems, document.At(display, "starburstTweens"), display.starburstTweens, kStars);
    required::Reference(problems, document.At(display, "mainSlider"), display.mainSlider);
    required::Reference(problems, document.At(display, "mainSliderTween"), display.mainSliderTween);
}

void CheckEndScene(ProblemList& problems, const ContentDocument& document, const EndSceneController& scene) {
    // The length of `bridgeRoadParts` is the measure: with 4 entries there, a `roadParts` of 3 is
    // reported and one of 5 is not. Only lengths are compared, not whether entries are set.
    const std::size_t parts = scene.bridgeRoadParts.size();
    // Pairs the field name used for the problem's place with a pointer to the list, so no list is
    // copied.
    const std::pair<const char*, const std::vector<platform::Ref<platform::SceneObject>>*> lists[] = {
        {"pipeParts", &scene.pipeParts},
        {"roadParts", &scene.roadParts},
        {"foundationParts", &scene.foundationParts},
        {"trussParts", &scene.trussParts}};
    for (const auto& [field, list] : lists) {
        if (list->size() < parts)
            problems.Add(document.At(scene, field), "has " + std::to_string(list->size()) +
                                                        " entries, fewer than the " + std::to_string(parts) +
                                                        " of bridgeRoadParts");
    }
}

}  // namespace

void ScorePanelCheck::Run(ValidationContext& context) const {
    for (const ContentDocument* document : context.library.loaded()) {
        for (const ScorePanelController* panel : document->Find<ScorePanelController>())
            CheckScorePanel(context.problems, *document, *panel);
        for (const ScoreDisplayElement* display : document->Find<ScoreDisplayElement>())
            CheckScoreDisplay(context.problems, *document, *display);
        for (const EndScoreDisplayElement* row : document->Find<EndScoreDisplayElement>())
            required::References(context.problems, document->At(*row, "starTweens"), row->starTweens, kStars);
        for (const EndSceneController* scene : document->Find<EndSceneController>())
            CheckEndScene(context.problems, *document, *scene);
    }
}
