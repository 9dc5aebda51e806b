// The game's panels around a run: next buttons, the hint panel, pause and restart.
#include "game/EndPanelJazz.h"
#include "game/GameManager.h"
#include "game/IntroText.h"
#include "game/IssueGenerator.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "motion/TweenSlider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/TweenTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "score/ScorePanelController.h"
#include "score/ScreenText.h"
#include "tasks/RoutineUtilities.h"

using namespace platform;

// Answers the player's taps around a run: closing the end info, showing a hint, pausing and
// restarting. The tap handlers start named routines, and flags such as showingHintPanel,
// inPauseRoutine and clickedReset carry state between the taps and the routines that wait.
// PauseRoutine is a toggle on the game's time scale, and the two interruption methods reuse it by
// stopping a running one and starting it anew. Both reset buttons lead to RestartRoutine, which
// shows the start screen first and clears the run's state behind it after a delay.
void GameManager::TapNextBtnOnEndInfo() {
    Component::StartRoutine("TapNextBtnOnEndInfo", CloseEndInfoPanel());
}

Routine GameManager::CloseEndInfoPanel() {
    co_await Wait::Seconds(0.5f);
    if (GamePanel* panel = endInfoPanel.get()) panel->Hide();
    // Cleared with the panel hidden, so a later restart does not hide it a second time.
    endInfoPanelShowing = false;
}

void GameManager::HintPanelOK() {
    // Opens the hint panel; EndHintPanel is the handler that lets it close.
    Component::StartRoutine("ShowHintPanel", ShowHintPanel());
}

IssueType GameManager::MostMissedIssueType() const {
    return MostMissedOf(issueTypeCounter);
}

IssueType GameManager::MostMissedOf(const std::map<IssueType, int>& failures) {
    IssueType best = IssueType::Plans;
    int most = 0;
    for (IssueType type : {IssueType::Plans, IssueType::PPE, IssueType::Safety, IssueType::TCD}) {
        const auto found = failures.find(type);
        // Only a strictly higher count replaces the best, so the order of the list above settles
        // ties: PPE 2, Safety 2 and TCD 1 give PPE. A count of zero never wins, which leaves Plans
        // for an empty map.
        if (found != failures.end() && found->second > most) {
            best = type;
            most = found->second;
        }
    }
    return best;
}

// Fills and shows the hint panel, then stays alive until EndHintPanel or RestartRoutine clears
// showingHintPanel.
Routine GameManager::ShowHintPanel() {
    const IssueType type = MostMissedIssueType();
    const auto sprite = issueSpritesDict.find(type);
    const auto hint = endGameStrings.find(type);
    // A type without an icon or text is logged, but the panel still opens with what it held
    // before, so the player is not left without a next step.
    if (sprite == issueSpritesDict.end() || hint == endGameStrings.end()) {
        engine().log().Error("The issue types have no icon or hint text for " + EnumName(type));
    } else {
        if (UIImage* image = hintImage.get()) image->overrideSprite = sprite->second;
        if (TextLabel* text = hintText.get()) text->text = ScreenText::Localize(engine(), hint->second);
    }
    if (hintButton) hintButton->interactable = true;
    if (GamePanel* panel = hintPanel.get()) panel->Show();
    // Must be set before the wait below, which would otherwise end at once and hide the panel.
    showingHintPanel = true;
    co_await Wait::While([this] { return showingHintPanel; });
    if (GamePanel* panel = hintPanel.get()) panel->Hide();
    co_await Wait::Seconds(0.25f);
}

void GameManager::PauseButton_OnTap() {
    // Taps during the half second of a running toggle are dropped, so two toggles never overlap
    // from this handler.
    if (cannotPause || inPauseRoutine) return;
    Component::StartRoutine("PauseRoutine", PauseRoutine());
}

Routine GameManager::PauseRoutine() {
    // Tested here too, because ResumeAfterInterruption starts this routine without looking at
    // cannotPause.
    if (cannotPause) co_return;
    inPauseRoutine = true;
    Time& time = engine().time();
    if (isPaused) {
        // The flag drops at once but time stays stopped for another half second; in between,
        // isPaused is false while the game still stands still.
        isPaused = false;
        if (GamePanel* panel = pausedPanel.get()) panel->Hide();
        // Real seconds are needed: the time scale is zero here, so a wait in game time would not
        // end.
        co_await RoutineUtilities::WaitForRealSeconds(time, 0.5f);
        time.SetTimeScale(1.f);
    } else {
        time.SetTimeScale(0.f);
        isPaused = true;
        if (GamePanel* panel = pausedPanel.get()) panel->Show();
        co_await RoutineUtilities::WaitForRealSeconds(time, 0.5f);
    }
    inPauseRoutine = false;
}

bool GameManager::MinigameInPlay() const {
    const OrderedTapsMinigame* game = currentGameScene.get();
    return game && game->gameActive && !game->gameOver;
}

bool GameManager::PauseForInterruption() {
    // Followers hear of the interruption even if the run is already paused or cannot be paused,
    // because this comes before those tests.
    if (MinigameInPlay()) runEvents.interrupted();
    if (isPaused || cannotPause || !MinigameInPlay()) return false;
    // An unpause that is still waiting to give the game its speed back is overtaken, not waited for.
    StopRoutine("PauseRoutine");
    inPauseRoutine = false;
    // isPaused is false at this point, so the toggle takes its pausing branch and sets the time
    // scale to zero again.
    Component::StartRoutine("PauseRoutine", PauseRoutine());
    return true;
}

void GameManager::ResumeAfterInterruption() {
    // PauseRoutine is a toggle, so without this test a run that is not paused would be paused
    // here.
    if (!isPaused) return;
    StopRoutine("PauseRoutine");
    // The stopped routine can no longer clear this itself. If cannotPause is set, the new routine
    // returns before touching the flag, and a leftover true would block later pause taps.
    inPauseRoutine = false;
    Component::StartRoutine("PauseRoutine", PauseRoutine());
}

void GameManager::ResetButton_OnClick() {
    if (clickedReset) return;
    Component::StartRoutine("RestartRoutine", RestartRoutine());
    // Stays set until RestartRoutine reaches its end, so a second tap during its wait does not
    // start another restart.
    clickedReset = true;
}

void GameManager::ResetButton_PauseMenu_OnTap() {
    if (clickedReset) return;
    // From the pause menu this tap asks for the unpause, which hides the paused panel and gives
    // time its speed back after half a second.
    PauseButton_OnTap();
    if (OrderedTapsMinigame* game = currentGameScene.get()) {
        // The current minigame is ended and taken down right away, without going through
        // EndMinigameRoutine and its count of strikes and phases.
        game->EndMinigame();
        game->DeactivateGame();
    }
    // Switched off so that the timer does not run out during the restart and call TimerRanOut.
    if (TweenSlider* timer = gameTimerSliderTween.get()) timer->SetEnabled(false);
    Component::StartRoutine("RestartRoutine", RestartRoutine());
    clickedReset = true;
    if (trafficControlBackground) trafficControlBackground->SetActive(false);
}

Routine GameManager::RestartRoutine() {
    runEvents.restarted();
    ShowStartScreen();
    PutTheRunAway();
    // The start screen gets 0.75 seconds to come up before the state of the old run is cleared.
    co_await Wait::Seconds(0.75f);
    if (endInfoPanelShowing) {
        if (GamePanel* panel = endInfoPanel.get()) panel->Hide();
        endInfoPanelShowing = false;
    }
    // Lets a ShowHintPanel that is still waiting go on and hide its panel.
    showingHintPanel = false;
    ScorePanelController* score = scorePanelController.get();
    // Each handle is stopped on the component that started it: the score update on the score
    // panel, the others on this one.
    if (score) score->StopRoutine(scoreUpdate);
    StopRoutine(endMiniGame);
    // Reset only after both routines are stopped, so a late score update cannot write into the
    // fresh scores.
    if (score) score->ResetScores();
    if (endScorePanel && endScorePanel->isActive) endScorePanel->Hide();
    StopRoutine(creatingNewScene);
    // Comes after creatingNewScene is stopped, so that routine cannot go on building a minigame
    // over the reset state.
    ResetToStartState();
    if (creditsButton) creditsButton->interactable = true;
    // Released last: a new start or reset is accepted only once the old run is cleared.
    clickedStart = false;
    clickedReset = false;
}

void GameManager::ShowStartScreen() {
    if (GamePanel* panel = startPanel.get()) panel->Show();
    // Its animations begin again as at the first start, so the screen looks the same as it did then.
    for (const Ref<TweenScale>& tween : startObjects) {
        TweenScale* animation = tween.get();
        if (!animation) continue;
        // An earlier PlayReverse leaves the tween running backwards, so the direction is set
        // forward before the rewind, and the reverse play starts last.
        animation->SetForward();
        animation->ResetToBeginning();
        animation->PlayReverse();
    }
}

void GameManager::PutTheRunAway() {
    if (gameUITween) gameUITween->PlayReverse();
    if (pauseButtonTween) pauseButtonTween->PlayReverse();
    // The panels that can be open when a run is cut short; the paused panel is not among them
    // because PauseRoutine hides it.
    for (const Ref<GamePanel>* panel : {&phaseUpPanel, &introPanel, &minigameResultPanel})
        if (*panel) (*panel)->Hide();
}

// Registers fields and handlers under the given strings, the names by which they are found from
// outside the class, so a string has to change together with the data that uses it. Routine
// handles, the issue maps and flags such as clickedStart and clickedReset are not registered.
void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("shuffleGames", &GameManager::shuffleGames)
        .Field("sceneTemplates", &GameManager::sceneTemplates)
        .Field("loops", &GameManager::loops)
        .Field("phases", &GameManager::phases)
        .Field("difficultyIncreaseStepValue", &GameManager::difficultyIncreaseStepValue)
        .Field("minimumDifficultyLevel", &GameManager::minimumDifficultyLevel)
        .Field("currentDifficultyLevel", &GameManager::currentDifficultyLevel)
        .Field("gamesPerSpeedUp", &GameManager::gamesPerSpeedUp)
        .Field("IssueTypes", &GameManager::IssueTypes)
        .Field("issueGenerator", &GameManager::issueGenerator)
        .Field("nonGameCamera", &GameManager::nonGameCamera)
        .Field("introPanel", &GameManager::introPanel)
        .Field("linksPanel", &GameManager::linksPanel)
        .Field("startPanel", &GameManager::startPanel)
        .Field("phaseUpPanel", &GameManager::phaseUpPanel)
        .Field("endScorePanel", &GameManager::endScorePanel)
        .Field("endInfoPanel", &GameManager::endInfoPanel)
        .Field("pausedPanel", &GameManager::pausedPanel)
        .Field("hintPanel", &GameManager::hintPanel)
        .Field("minigameResultPanel", &GameManager::minigameResultPanel)
        .Field("gameUITween", &GameManager::gameUITween)
        .Field("pauseButtonTween", &GameManager::pauseButtonTween)
        .Field("startObjects", &GameManager::startObjects)
        .Field("startButton", &GameManager::startButton)
        .Field("nextBtn", &GameManager::nextBtn)
        .Field("hintButton", &GameManager::hintButton)
        .Field("creditsButton", &GameManager::creditsButton)
        .Field("gameTimerSlider", &GameManager::gameTimerSlider)
        .Field("gameTimerSliderTween", &GameManager::gameTimerSliderTween)
        .Field("scorePanelController", &GameManager::scorePanelController)
        .Field("introText", &GameManager::introText)
        .Field("jazz", &GameManager::jazz)
        .Field("phaseNumber", &GameManager::phaseNumber)
        .Field("phaseNumbers", &GameManager::phaseNumbers)
        .Field("winState", &GameManager::winState)
        .Field("failState", &GameManager::failState)
        .Field("endScoreText_Win", &GameManager::endScoreText_Win)
        .Field("endScoreText_Fail", &GameManager::endScoreText_Fail)
        .Field("phoneImage", &GameManager::phoneImage)
        .Field("minigameResultImage", &GameManager::minigameResultImage)
        .Field("hintImage", &GameManager::hintImage)
        .Field("hintText", &GameManager::hintText)
        .Field("strike1", &GameManager::strike1)
        .Field("strike2", &GameManager::strike2)
        .Field("strike3", &GameManager::strike3)
        .Field("currentMinigame", &GameManager::currentMinigame)
        .Field("currentPhase", &GameManager::currentPhase)
        .Field("currentLoop", &GameManager::currentLoop)
        .Field("inEndMiniGameRoutine", &GameManager::inEndMiniGameRoutine)
        .Field("waitingOnLoad", &GameManager::waitingOnLoad)
        .Field("ClickedNextBtn", &GameManager::ClickedNextBtn)
        .Field("isPaused", &GameManager::isPaused)
        .Field("cannotPause", &GameManager::cannotPause)
        .Method("StartButton_OnClick", &GameManager::StartButton_OnClick)
        .Method("StartLoadingNextScene", &GameManager::StartLoadingNextScene)
        .Method("StartGameTime", &GameManager::StartGameTime)
        .Method("TimerRanOut", &GameManager::TimerRanOut)
        .Method("ResetToStartState", &GameManager::ResetToStartState)
        .Method("MakeSureAllScenesAreDestoryed", &GameManager::MakeSureAllScenesAreDestoryed)
        .Method("IncreaseDifficulty", &GameManager::IncreaseDifficulty)
        .Method("HideGameResultsPanel", &GameManager::HideGameResultsPanel)
        .Method("SendMaxScore", &GameManager::SendMaxScore)
        .Method("EarnBronzeBadge", &GameManager::EarnBronzeBadge)
        .Method("EarnSilverBadge", &GameManager::EarnSilverBadge)
        .Method("EarnGoldBadge", &GameManager::EarnGoldBadge)
        .Method("TapNextBtn", &GameManager::TapNextBtn)
        .Method("TapNextBtnOnEndInfo", &GameManager::TapNextBtnOnEndInfo)
        .Method("HintPanelOK", &GameManager::HintPanelOK)
        .Method("EndHintPanel", &GameManager::EndHintPanel)
        .Method("PauseButton_OnTap", &GameManager::PauseButton_OnTap)
        .Method("ResetButton_OnClick", &GameManager::ResetButton_OnClick)
        .Method("ResetButton_PauseMenu_OnTap", &GameManager::ResetButton_PauseMenu_OnTap);
}
