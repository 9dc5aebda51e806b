#include "game/MiniGameBase.h"

#include "game/GameManager.h"
#include "motion/TweenExtensions.h"
#include "motion/TweenSlider.h"
#include "platform/assets/Sprite.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

void MiniGameBase::ActivateGame() {
    dontAllowInteraction = true;
    if (Camera* camera = gameCamera.get()) {
        camera->SetEnabled(true);
    } else {
        engine().log().Error("The minigame " + name() + " has no gameCamera");
    }
    gameActive = true;
}

void MiniGameBase::DeactivateGame() {
    dontAllowInteraction = true;
    if (Camera* camera = gameCamera.get()) camera->SetEnabled(false);
    gameActive = false;
    engine().scenes().Destroy(sceneObject());
}

void MiniGameBase::StartMinigame() {
    dontAllowInteraction = true;
    InvokeAll(onStartEvents);
    StartRoutine("StartGameTimerOnDelay", StartGameTimerOnDelay());
    gameOver = false;
}

Routine MiniGameBase::StartGameTimerOnDelay() {
    co_await Wait::Seconds(delayToStartTimer);
    GameManager* manager = GameManager::instance(engine());
    if (manager) TweenExtensions::PlayReverse_FromBeginning(manager->gameTimerSliderTween);
    dontAllowInteraction = false;
    if (manager) manager->runEvents.timerStarted(*this);
}

void MiniGameBase::TellMeTimeIsUp() {
    FailMinigame(FailTypes::TIMEOUT);
}

void MiniGameBase::FailMinigame(FailTypes _failType) {
    engine().log().Message("Failed game with: " + EnumName(_failType));
    success = false;
    failType = _failType;
    gameOver = true;
    ReportOutcome();
}

void MiniGameBase::WinMinigame(SuccessTypes _successType) {
    engine().log().Message("Won game with: " + EnumName(_successType));
    success = true;
    gameOver = true;
    ReportOutcome();
}

void MiniGameBase::ReportOutcome() {
    if (GameManager* manager = GameManager::instance(engine())) manager->EndCurrentMinigame(*this);
}

void MiniGameBase::EndMinigame() {
    InvokeAll(onEndEvents);
}

void MiniGameBase::Describe(TypeBuilder<MiniGameBase>& type) {
    type.Field("gameActive", &MiniGameBase::gameActive)
        .Field("onStartEvents", &MiniGameBase::onStartEvents)
        .Field("onEndEvents", &MiniGameBase::onEndEvents)
        .Field("winSprite", &MiniGameBase::winSprite)
        .Field("failSprite", &MiniGameBase::failSprite)
        .Field("success", &MiniGameBase::success)
        .Field("baseTimeLimit", &MiniGameBase::baseTimeLimit)
        .Field("minTimeLimit", &MiniGameBase::minTimeLimit)
        .Field("gameCamera", &MiniGameBase::gameCamera)
        .Field("delayToStartTimer", &MiniGameBase::delayToStartTimer)
        .Field("gameOver", &MiniGameBase::gameOver)
        .Field("dontAllowInteraction", &MiniGameBase::dontAllowInteraction)
        .Method("StartMinigame", &MiniGameBase::StartMinigame)
        .Method("TellMeTimeIsUp", &MiniGameBase::TellMeTimeIsUp)
        .Method("FailMinigame", &MiniGameBase::FailMinigame)
        .Method("WinMinigame", &MiniGameBase::WinMinigame)
        .Method("EndMinigame", &MiniGameBase::EndMinigame)
        .Method("ActivateGame", &MiniGameBase::ActivateGame)
        .Method("DeactivateGame", &MiniGameBase::DeactivateGame);
}
