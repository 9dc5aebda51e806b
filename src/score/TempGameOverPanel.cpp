/*
 * Writes three scores into labels and slides the panel in by its position tweener, which OnStart
 * plays in reverse to put it away.
 */
#include "score/TempGameOverPanel.h"

#include "platform/toolkit/TweenPosition.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {

// Takes the text by value so it can be moved into the label; an unset label is skipped.
void Write(const Ref<TextLabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void TempGameOverPanel::OnStart() {
    if (positionTween) positionTween->PlayReverse();
}

// The unnamed parameters only hold their places in the argument order: Show(10, 4, 20, 30, 5)
// writes 10, 20 and 30.
void TempGameOverPanel::Show(int bridgeRoadScore, int, int pipeScore, int roadScore, int) {
    Write(opScore, "Bridge Road Score: " + std::to_string(bridgeRoadScore));
    Write(labScore, "Pipe Score: " + std::to_string(pipeScore));
    Write(carpScore, "Road Score: " + std::to_string(roadScore));
    // Blanked so that no earlier text stays in the two spare labels.
    Write(engiScore, "");
    Write(genScore, "");
    if (positionTween) positionTween->PlayForward();
}

void TempGameOverPanel::Describe(TypeBuilder<TempGameOverPanel>& type) {
    type.Field("opScore", &TempGameOverPanel::opScore)
        .Field("labScore", &TempGameOverPanel::labScore)
        .Field("carpScore", &TempGameOverPanel::carpScore)
        .Field("engiScore", &TempGameOverPanel::engiScore)
        .Field("genScore", &TempGameOverPanel::genScore)
        .Field("positionTween", &TempGameOverPanel::positionTween)
        .Method("Show", &TempGameOverPanel::Show);
}
