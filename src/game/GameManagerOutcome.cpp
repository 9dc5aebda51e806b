// The end of each minigame: counters, strikes, phases and the two endings of a run.
#include "account/EventManagerBase.h"
#include "game/EndPanelJazz.h"
#include "game/GameManager.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "net/WebComms.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "score/ScorePanelController.h"

using namespace platform;
using Orvanne::Net::WebComms;

// Closes each minigame of a run. EndMinigameRoutine moves the position counters, starts the next
// load and waits out the score panel, then either hands the run back or passes to EndingRoutine.
// The counters move first, so later steps read currentMinigame and currentPhase with the ended
// minigame already counted. ClickedNextBtn is the signal shared with the next button, and a wait
// that used it clears it again. ShowEnding and ReportRun take the result from the score panel's
// strikes and gameIsOver.
void GameManager::AdvanceCounters() {
    const int n = static_cast<int>(sceneTemplates.size());
    const int perPhase = n * loops;
    currentMinigame += 1;
    // A run never starts without entries and loops, so perPhase is positive here.
    if (perPhase <= 0) return;
    // With 4 entries and 2 loops a phase has 8 minigames: at currentMinigame 13 the phase is 13 /
    // 8 = 1 and the loop (13 % 8) / 4 = 1.
    currentPhase = currentMinigame / perPhase;
    currentLoop = (currentMinigame % perPhase) / n;
}

Routine GameManager::EndMinigameRoutine(Ref<MiniGameBase> endedGame) {
    inEndMiniGameRoutine = true;
    gamesPlayedSinceLastSpeedUp += 1;
    // Kept from before the count, to tell after the score panel whether a phase banner is due.
    const int oldPhase = currentPhase;
    AdvanceCounters();
    ScorePanelController* score = scorePanelController.get();
    if (!score) {
        engine().log().Error("The game has no score panel: the run cannot go on");
        co_return;
    }
    // Phases count from zero, so currentPhase equals `phases` just after the last minigame: with 2
    // phases of 8, at currentMinigame 16.
    if (currentPhase == phases && !score->gameIsOver) {
        engine().log().Message("full highway built");
        score->fullHighwayCreated = true;
    }
    if (!score->gameIsOver && !score->fullHighwayCreated) StartLoadingNextScene();
    OrderedTapsMinigame* game = currentGameScene.get();
    if (game) game->EndMinigame();
    // An empty reference counts as a failure; the issue counter, which later picks the hint, needs
    // a current game to name the type.
    const bool success = endedGame && endedGame->success;
    if (!success && game) issueTypeCounter[game->currentIssueType] += 1;
    MissedIssue missed;
    if (game) {
        missed.typeName = "${Enum/IssueType/" + EnumName(game->currentIssueType) + "}";
        missed.timedOut = game->failType == FailTypes::TIMEOUT;
    }
    // The routine belongs to the score panel, not to this component, so RestartRoutine must stop
    // this handle there.
    scoreUpdate = score->StartRoutine(
        "ScoreUpdateRoutine",
        score->ScoreUpdateRoutine(success, game ? game->GetIssueSprite() : nullptr,
                                  game ? game->currentIssueFB : std::string(), std::move(missed)));
    co_await scoreUpdate;

    // Fetched again rather than reusing `game`, because the scene can change or go during the wait
    // above.
    if (OrderedTapsMinigame* shown = currentGameScene.get(); shown && shown->gameActive) {
        if (trafficControlBackground) trafficControlBackground->SetActive(false);
        shown->DeactivateGame();
        if (nonGameCamera) nonGameCamera->SetEnabled(true);
        UnloadUnusedAssets();
    }
    if (score->gameIsOver || score->fullHighwayCreated) {
        // This path leaves inEndMiniGameRoutine set, so the gate stays closed once the run has
        // ended.
        co_await EndingRoutine();
        co_return;
    }

    co_await Wait::Until([this] { return ClickedNextBtn; });
    // Cleared at once, or the same tap would also pass the next wait for the button.
    ClickedNextBtn = false;
    // The score panel goes before a phase banner comes, which would otherwise show over it half covered.
    if (GamePanel* panel = score->tweenPanel()) panel->Hide();
    if (currentPhase > oldPhase) co_await PhaseBanner();
    inEndMiniGameRoutine = false;
}

Routine GameManager::PhaseBanner() {
    // The unpause is asked for before cannotPause is set, because PauseButton_OnTap ignores taps
    // while it is.
    if (isPaused) PauseButton_OnTap();
    cannotPause = true;
    if (GamePanel* panel = phaseUpPanel.get()) panel->Show();
    if (currentPhase >= 0 && currentPhase <= 2) ShowPhaseBanner(currentPhase);
    co_await Wait::Seconds(2.f);
    cannotPause = false;
    if (GamePanel* panel = phaseUpPanel.get()) panel->Hide();
    if (isPaused) PauseButton_OnTap();
    IncreaseDifficulty();
}

void GameManager::IncreaseDifficulty() {
    // The level shrinks by a share of itself: 1.0 with a step of 0.2 becomes 0.8, then 0.64, which
    // a minimum of 0.7 would raise to 0.7.
    currentDifficultyLevel -= currentDifficultyLevel * difficultyIncreaseStepValue;
    if (currentDifficultyLevel < minimumDifficultyLevel) currentDifficultyLevel = minimumDifficultyLevel;
}

Routine GameManager::EndingRoutine() {
    engine().log().Message("Game Ends");
    runEvents.runEnded(!scorePanelController->gameIsOver);
    if (pauseButtonTween) pauseButtonTween->PlayReverse();
    if (gameUITween) gameUITween->PlayReverse();
    // This tap leaves the last score panel; only then does the end screen come up.
    co_await Wait::Until([this] { return ClickedNextBtn; });
    ClickedNextBtn = false;

    if (nonGameCamera) nonGameCamera->SetEnabled(true);
    if (GamePanel* panel = endScorePanel.get()) panel->Show();
    engine().log().Message("Game Ends");
    // Without this, listeners added by an earlier ending could remain, and a win after a loss
    // would open the hint as well.
    if (nextBtn) nextBtn->onClick.RemoveAllListeners();
    ScorePanelController* score = scorePanelController.get();
    const bool win = !score->gameIsOver;
    ShowEnding(win);
    co_await Wait::Seconds(0.25f);
    if (EndPanelJazz* ending = jazz.get()) ending->Show(win);
    if (UIButton* next = nextBtn.get()) {
        // The listeners outlive this routine, so they hold a Ref and test it instead of capturing
        // `this`.
        const Ref<GameManager> self(*this);
        if (win) {
            next->onClick.AddListener([self] {
                if (self && self->endInfoPanel) self->endInfoPanel->Show();
            });
        } else {
            next->onClick.AddListener([self] {
                if (self) self->Component::StartRoutine("ShowHintPanel", self->ShowHintPanel());
            });
        }
        next->onClick.AddListener([self, win] {
            if (self && self->jazz) self->jazz->Hide(win);
        });
    }
    // Set for a win even before the info panel is opened, so RestartRoutine will hide it in either
    // case.
    if (win) endInfoPanelShowing = true;
    co_await Wait::Seconds(0.75f);

    MakeSureAllScenesAreDestoryed();
    if (WebComms::LoggedIn(engine())) ReportRun(*score);
    if (GamePanel* panel = score->tweenPanel()) panel->Hide();
    if (trafficControlBackground) trafficControlBackground->SetActive(false);
}

void GameManager::ShowEnding(bool win) {
    const ScorePanelController& score = *scorePanelController;
    // Each strike is taken off the minigames played, while the total is that of a complete run: 9
    // played with 3 strikes out of 16 shows "6/16".
    const int won = currentMinigame - score.currentStrike;
    const std::string text = std::to_string(won) + "/" + std::to_string(MinigamesPerRun());
    if (winState) winState->SetActive(win);
    if (failState) failState->SetActive(!win);
    if (UIImage* phone = phoneImage.get())
        phone->sprite = engine().assets().Load<Sprite>(win ? kWinEnding : kFailEnding);
    if (TextLabel* label = (win ? endScoreText_Win : endScoreText_Fail).get()) label->text = text;
}

void GameManager::ReportRun(const ScorePanelController& score) {
    const int scored = currentMinigame - score.currentStrike;
    SendMaxScore(scored);
    // The badge tests are independent, so one run can earn several; `earned` only decides whether
    // the platform is told.
    bool earned = false;
    if (scored >= 3) {
        EarnBronzeBadge();
        earned = true;
    }
    if (score.currentStrike != score.maxStrikes) {
        EarnSilverBadge();
        earned = true;
    }
    if (score.currentStrike == 0) {
        EarnGoldBadge();
        earned = true;
    }
    // The platform learns of completed badges from the next badge event, and answers with those to show;
    // the shell shows them one by one over the end screen once they have come, as after a sign-in.
    if (!earned) return;
    Orvanne::Brelvox::EventManagerBase::SendBadgeEvent(engine());
    Orvanne::Brelvox::EventManagerBase::ReadyToShowBadges(engine());
}

void GameManager::SendMaxScore(int score) {
    Orvanne::Brelvox::EventManagerBase::SendDataEvent(engine(), kScoreEvent,
                                                      {{"score", std::to_string(score)}});
}

void GameManager::EarnBronzeBadge() {
    Orvanne::Brelvox::EventManagerBase::GiveBronzeBadge(engine());
}

void GameManager::EarnSilverBadge() {
    Orvanne::Brelvox::EventManagerBase::GiveSilverBadge(engine());
}

void GameManager::EarnGoldBadge() {
    Orvanne::Brelvox::EventManagerBase::GiveGoldBadge(engine());
}

void GameManager::ShowGameResultPanel(AssetPtr<Sprite> resultSprite) {
    // Without an image the sprite is dropped, but the panel still shows.
    if (UIImage* image = minigameResultImage.get()) image->sprite = std::move(resultSprite);
    if (GamePanel* panel = minigameResultPanel.get()) panel->Show();
}

void GameManager::HideGameResultsPanel() {
    if (GamePanel* panel = minigameResultPanel.get()) panel->Hide();
}
