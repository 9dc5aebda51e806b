/*
 * Ties each score component type to the name scene data knows it by; changing a string here means
 * changing that data too, or the type is not found under it.
 */
#include "score/ScoreTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "score/EndSceneController.h"
#include "score/EndScoreDisplayElement.h"
#include "score/ScoreDisplayElement.h"
#include "score/ScorePanelController.h"
#include "score/TempGameOverPanel.h"

void RegisterScoreTypes(platform::TypeRegistry& types) {
    types.Register<ScorePanelController>("ScorePanelController");
    types.Register<ScoreDisplayElement>("ScoreDisplayElement");
    types.Register<EndSceneController>("EndSceneController");
    types.Register<EndScoreDisplayElement>("EndScoreDisplayElement");
    types.Register<TempGameOverPanel>("TempGameOverPanel");
}
