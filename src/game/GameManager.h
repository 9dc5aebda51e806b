#pragma once

#include "game/RunEvents.h"
#include "platform/assets/Asset.h"
#include "platform/assets/ResourceRequest.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "score/GameFlowFlags.h"
#include "terms/GameEnums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Engine;
class Sprite;
class Template;
class TextLabel;
class TweenPosition;
class TweenScale;
class UIButton;
class UIImage;
class UISlider;
class UITweener;
}  // namespace platform

class EndPanelJazz;
class GamePanel;
class IntroText;
class IssueGenerator;
class MiniGameBase;
class OrderedTapsMinigame;
class ScorePanelController;
class TweenSlider;

// The one controller of a run of the inspection game: the start screen, the intro, the phase banner,
// the minigames one after another (each loaded from the scene list while the previous one's score panel
// shows), the game timer, the end of each minigame with its strikes and phases, the two endings, pause
// and restart. `inEndMiniGameRoutine` is the gate between its routines: while it is set, the next
// minigame loads but is neither created nor started.
//
// Scene data: the configuration (`shuffleGames`, `sceneTemplates`, `loops` >= 1, `phases`,
// `difficultyIncreaseStepValue`, `minimumDifficultyLevel`, `currentDifficultyLevel`, `IssueTypes` with one
// entry per issue type, `issueGenerator`, `gamesPerSpeedUp`) and the references to the camera shown
// between minigames, the panels, tweeners, buttons, texts and images of the screens (see the fields).
// The timer tweener's finished notification is bound to TimerRanOut; the next buttons to TapNextBtn.
class GameManager final : public platform::Component, public GameFlowFlags {
  public:
    static constexpr const char* kTrafficControlBackground =
        "ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground";
    static constexpr const char* kFailEnding = "WinLose/Inspection_Ending_FailState";
    static constexpr const char* kWinEnding = "WinLose/Inspection_Ending_WinState";
    static constexpr const char* kSceneTag = "Scene";
    static constexpr const char* kScoreEvent = "maxScore";

    // One entry of the scene list: a kind of scene and, per phase, the phase folder to load.
    struct PhaseSceneList {
        SceneType scene = SceneType::TRAFFIC_CONTROL;
        std::vector<int> sceneNum;

        static void Describe(platform::StructBuilder<PhaseSceneList>& type);
    };

    // One entry of the issue-type table: its icon and its hint text.
    struct IssueTypeImage {
        IssueType issueType = IssueType::Plans;
        platform::AssetPtr<platform::Sprite> typeSprite;
        std::string hintString;

        static void Describe(platform::StructBuilder<IssueTypeImage>& type);
    };

    using TemplateRequest = std::shared_ptr<platform::ResourceRequest<platform::Template>>;

    // Configuration.
    bool shuffleGames = false;
    std::vector<PhaseSceneList> sceneTemplates;
    int loops = 1;
    int phases = 1;
    float difficultyIncreaseStepValue = 0.f;
    float minimumDifficultyLevel = 0.f;
    int gamesPerSpeedUp = 0;
    std::vector<IssueTypeImage> IssueTypes;
    platform::Ref<IssueGenerator> issueGenerator;

    // The screens.
    platform::Ref<platform::Camera> nonGameCamera;
    platform::Ref<GamePanel> introPanel;
    platform::Ref<GamePanel> linksPanel;
    platform::Ref<GamePanel> startPanel;
    platform::Ref<GamePanel> phaseUpPanel;
    platform::Ref<GamePanel> endScorePanel;
    platform::Ref<GamePanel> endInfoPanel;
    platform::Ref<GamePanel> pausedPanel;
    platform::Ref<GamePanel> hintPanel;
    platform::Ref<GamePanel> minigameResultPanel;
    platform::Ref<platform::TweenPosition> gameUITween;
    platform::Ref<platform::UITweener> pauseButtonTween;
    std::vector<platform::Ref<platform::TweenScale>> startObjects;
    platform::Ref<platform::UIButton> startButton;
    platform::Ref<platform::UIButton> nextBtn;
    platform::Ref<platform::UIButton> hintButton;
    platform::Ref<platform::UIButton> creditsButton;
    platform::Ref<platform::UISlider> gameTimerSlider;
    platform::Ref<TweenSlider> gameTimerSliderTween;
    platform::Ref<ScorePanelController> scorePanelController;
    platform::Ref<IntroText> introText;
    platform::Ref<EndPanelJazz> jazz;
    platform::Ref<platform::UIImage> phaseNumber;
    std::vector<platform::AssetPtr<platform::Sprite>> phaseNumbers;
    platform::Ref<platform::SceneObject> winState;
    platform::Ref<platform::SceneObject> failState;
    platform::Ref<platform::TextLabel> endScoreText_Win;
    platform::Ref<platform::TextLabel> endScoreText_Fail;
    platform::Ref<platform::UIImage> phoneImage;
    platform::Ref<platform::UIImage> minigameResultImage;
    platform::Ref<platform::UIImage> hintImage;
    platform::Ref<platform::TextLabel> hintText;
    platform::Ref<platform::UITweener> strike1;
    platform::Ref<platform::UITweener> strike2;
    platform::Ref<platform::UITweener> strike3;

    // The run.
    platform::Ref<platform::SceneObject> trafficControlBackground;
    int currentMinigame = 0;
    int currentPhase = 0;
    int currentLoop = 0;
    platform::Ref<OrderedTapsMinigame> currentGameScene;
    float currentDifficultyLevel = 1.f;
    float currentGameTimeLimit = 0.f;
    platform::Ref<platform::SceneObject> instantiatedScene;
    std::map<IssueType, std::string> endGameStrings;
    std::map<IssueType, platform::AssetPtr<platform::Sprite>> issueSpritesDict;
    std::map<IssueType, int> issueTypeCounter;
    platform::RoutineHandle scoreUpdate;
    platform::RoutineHandle endMiniGame;
    platform::RoutineHandle creatingNewScene;

    bool inEndMiniGameRoutine = false;
    bool waitingOnLoad = false;
    bool ClickedNextBtn = false;
    bool clickedStart = false;
    bool clickedReset = false;
    bool cannotPause = false;
    bool isPaused = false;
    bool inPauseRoutine = false;
    bool showingHintPanel = false;
    bool endInfoPanelShowing = false;

    // Followers of the run; nothing in the run depends on them.
    RunEvents runEvents;

    // The one controller of the engine's run, while it lives.
    static GameManager* instance(platform::Engine& engine);

    void OnCreate() override;
    void OnStart() override;

    // A run: start, scene list, loading and timer.
    void StartButton_OnClick();
    int GetCurrentIndexinSceneTemplateList() const;
    // The scene list's entry at the current position (the position must be in the list).
    const PhaseSceneList& CurrentEntry() const;
    // Where a minigame template is loaded from: "ScenePrefabs/<kind>/Phase<n>/scene", n being the phase
    // folder (an entry's `sceneNum` element). The one rule: the validator, scenegen and the catalogue
    // use it too.
    static std::string ResourcePathOf(SceneType scene, int phaseFolder);
    // Minigames in a complete run: the scene list, `loops` times in each of the `phases`.
    int MinigamesPerRun() const;
    TemplateRequest LoadNextMiniGame();
    void StartLoadingNextScene();
    platform::Routine StartNextMinigame(TemplateRequest gameTemplateRequest);
    void SetGameTimer(float baseTimeLimit, float minTimeLimit);
    void StartGameTime();
    void TimerRanOut();
    void EndCurrentMinigame(MiniGameBase& endedGame);
    void ResetToStartState();
    void MakeSureAllScenesAreDestoryed();

    // The end of a minigame, phases and endings.
    platform::Routine EndMinigameRoutine(platform::Ref<MiniGameBase> endedGame);
    void IncreaseDifficulty();
    void ShowGameResultPanel(platform::AssetPtr<platform::Sprite> resultSprite);
    void HideGameResultsPanel();
    // Reports the score of a run to the platform as a data event.
    void SendMaxScore(int score);
    // Mark a badge completed for the signed-in player; the next badge event tells the platform.
    void EarnBronzeBadge();
    void EarnSilverBadge();
    void EarnGoldBadge();

    // Panels, pause and restart.
    void TapNextBtn() { ClickedNextBtn = true; }
    void TapNextBtnOnEndInfo();
    void HintPanelOK();
    platform::Routine ShowHintPanel();
    // The hint's issue type: the one with the most failures, ties to the lower type, Plans without any.
    static IssueType MostMissedOf(const std::map<IssueType, int>& failures);
    void EndHintPanel() { showingHintPanel = false; }
    void PauseButton_OnTap();
    platform::Routine PauseRoutine();
    // A minigame is on the screen and not over: its plan shows or its timer may run.
    bool MinigameInPlay() const;
    // Something outside the game holds the player (an ad window): the run pauses as the pause menu
    // pauses it, even in the half second after an unpause; true when it paused. Resume undoes it.
    bool PauseForInterruption();
    void ResumeAfterInterruption();
    void ResetButton_OnClick();
    void ResetButton_PauseMenu_OnTap();
    platform::Routine RestartRoutine();
    // The start screen as the first start shows it.
    void ShowStartScreen();
    // What a run put on the screen goes: the game bar with the pause button and the timer, and the
    // run's panels that are showing.
    void PutTheRunAway();

    bool IsWaitingOnLoad() const override { return waitingOnLoad; }
    void SetClickedNextBtn() override { ClickedNextBtn = true; }

    static void Describe(platform::TypeBuilder<GameManager>& type);

  private:
    struct Statics {
        platform::Ref<GameManager> instance;
    };

    platform::Routine WaitForEnabled();
    // Started as "StartRoutine": the intro and the first phase banner, while the first minigame loads.
    platform::Routine StartRunRoutine();
    platform::Routine CloseEndInfoPanel();
    bool CanStartRun() const;
    void AdvanceCounters();
    void ShowPhaseBanner(int phase);
    platform::Routine PhaseBanner();
    platform::Routine EndingRoutine();
    void ShowEnding(bool win);
    // With a player signed in: the score as a data event, and the badges the run earned.
    void ReportRun(const ScorePanelController& score);
    IssueType MostMissedIssueType() const;
    void ShuffleSceneList();
    void UnloadUnusedAssets();
    static TemplateRequest NoTemplate();

    int gamesPlayedSinceLastSpeedUp = 0;
};
