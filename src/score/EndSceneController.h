#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

namespace platform {
class TextLabel;
class TweenAlpha;
}  // namespace platform

class EndScoreDisplayElement;

// The end scene of five kinds of built work: it puts its parts and score rows away before the first
// frame and can reveal the end screen with the total score.
//
// Scene data: the five part lists (the four after `bridgeRoadParts` at least as long as it), the five
// score rows, `totalScoreText`, `totalScoreText_complete`, and the three alpha tweeners.
class EndSceneController final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> bridgeRoadParts;
    std::vector<platform::Ref<platform::SceneObject>> pipeParts;
    std::vector<platform::Ref<platform::SceneObject>> roadParts;
    std::vector<platform::Ref<platform::SceneObject>> foundationParts;
    std::vector<platform::Ref<platform::SceneObject>> trussParts;
    platform::Ref<EndScoreDisplayElement> bridgeRoadScoreElement;
    platform::Ref<EndScoreDisplayElement> pipeScoreElement;
    platform::Ref<EndScoreDisplayElement> roadScoreElement;
    platform::Ref<EndScoreDisplayElement> foundationScoreElement;
    platform::Ref<EndScoreDisplayElement> trussScoreElement;
    platform::Ref<platform::TextLabel> totalScoreText;
    platform::Ref<platform::TextLabel> totalScoreText_complete;
    platform::Ref<platform::TweenAlpha> gameButtons_FullBridgeTween;
    platform::Ref<platform::TweenAlpha> gameButtons_GameOverTween;
    platform::Ref<platform::TweenAlpha> endSceneUITween;

    void OnStart() override { ResetScene(); }

    void ResetScene();
    platform::Routine ShowScoreElements(bool gameOver, std::string totalScore);

    static void Describe(platform::TypeBuilder<EndSceneController>& type);
};
