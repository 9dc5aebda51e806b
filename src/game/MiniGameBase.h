#pragma once

#include "platform/assets/Asset.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "terms/GameEnums.h"

#include <vector>

namespace platform {
class Camera;
class Sprite;
}  // namespace platform

// The base of minigames: time limits, the start delay, the outcome, and its report to the game flow
// controller. Exactly one outcome is reported per minigame, because `gameOver` bars every later tap.
//
// Scene data: `onStartEvents`, `onEndEvents`, `winSprite`, `failSprite`, `baseTimeLimit`, `minTimeLimit`,
// `gameCamera` (required), `delayToStartTimer`.
class MiniGameBase : public platform::Component {
  public:
    bool gameActive = false;
    std::vector<platform::Callback> onStartEvents;
    std::vector<platform::Callback> onEndEvents;
    platform::AssetPtr<platform::Sprite> winSprite;
    platform::AssetPtr<platform::Sprite> failSprite;
    bool success = false;
    // How the minigame was lost, once `success` is false after an outcome.
    FailTypes failType = FailTypes::TIMEOUT;
    float baseTimeLimit = 10.f;
    float minTimeLimit = 4.f;
    platform::Ref<platform::Camera> gameCamera;
    float delayToStartTimer = 0.f;
    bool gameOver = false;
    bool dontAllowInteraction = false;

    virtual void StartMinigame();
    virtual platform::Routine StartGameTimerOnDelay();
    virtual void TellMeTimeIsUp();
    virtual void FailMinigame(FailTypes _failType);
    virtual void WinMinigame(SuccessTypes _successType);
    virtual void EndMinigame();

    void ActivateGame();
    // Bars input, switches the camera off and destroys the minigame's scene object.
    void DeactivateGame();

    static void Describe(platform::TypeBuilder<MiniGameBase>& type);

  protected:
    MiniGameBase() = default;

  private:
    void ReportOutcome();
};
