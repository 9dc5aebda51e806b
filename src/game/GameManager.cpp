#include "game/GameManager.h"

#include "game/EndPanelJazz.h"
#include "game/IntroText.h"
#include "game/IssueGenerator.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "motion/TweenExtensions.h"
#include "motion/TweenSlider.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/system/SplashScreen.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "tasks/ListExtensions.h"

#include <algorithm>

using namespace platform;

GameManager* GameManager::instance(Engine& engine) {
    return engine.Statics<Statics>().instance.get();
}

void GameManager::PhaseSceneList::Describe(StructBuilder<PhaseSceneList>& type) {
    type.Field("scene", &PhaseSceneList::scene).Field("sceneNum", &PhaseSceneList::sceneNum);
}

void GameManager::IssueTypeImage::Describe(StructBuilder<IssueTypeImage>& type) {
    type.Field("issueType", &IssueTypeImage::issueType)
        .Field("typeSprite", &IssueTypeImage::typeSprite)
        .Field("hintString", &IssueTypeImage::hintString);
}

void GameManager::OnCreate() {
    Ref<GameManager>& registered = engine().Statics<Statics>().instance;
    if (!registered) {
        registered = Ref<GameManager>(*this);
        engine().Service<UpwardCalls>().Answer<GameFlowFlags>(*this, *this);
    } else if (registered.get() != this) {
        engine().scenes().Destroy(sceneObject());
    }
    if (AssetPtr<Template> background = engine().assets().Load<Template>(kTrafficControlBackground)) {
        trafficControlBackground = engine().scenes().Instantiate(*background);
        if (trafficControlBackground) trafficControlBackground->SetActive(false);
    }
    endGameStrings.clear();
    issueSpritesDict.clear();
    for (const IssueTypeImage& entry : IssueTypes) {
        endGameStrings.try_emplace(entry.issueType, entry.hintString);
        issueSpritesDict.try_emplace(entry.issueType, entry.typeSprite);
    }
    issueTypeCounter.clear();
}

void GameManager::OnStart() {
    ShowStartScreen();
    if (shuffleGames) ShuffleSceneList();
    if (nonGameCamera) nonGameCamera->SetEnabled(true);
    currentMinigame = currentPhase = currentLoop = 0;
    gamesPlayedSinceLastSpeedUp = 0;
    currentGameScene.reset();
    ClickedNextBtn = false;
    if (startButton) startButton->interactable = false;
    Component::StartRoutine("WaitForEnabled", WaitForEnabled());
}

Routine GameManager::WaitForEnabled() {
    co_await Wait::Seconds(0.1f);
    if (startButton) startButton->interactable = true;
}

void GameManager::ShuffleSceneList() {
    ListExtensions::Shuffle(engine().random(), sceneTemplates);
}

bool GameManager::CanStartRun() const {
    return !sceneTemplates.empty() && loops >= 1;
}

void GameManager::StartButton_OnClick() {
    if (clickedStart || engine().Service<SplashScreen>().isShowing()) return;
    if (!CanStartRun()) {
        engine().log().Error("A run needs a scene list with at least one entry and loops of 1 or more (" +
                             std::to_string(sceneTemplates.size()) + " entries, loops " +
                             std::to_string(loops) + "): the game stays on the start screen");
        return;
    }
    Component::StartRoutine("StartRoutine", StartRunRoutine());
    clickedStart = true;
    runEvents.runStarted();
}

Routine GameManager::StartRunRoutine() {
    if (EndPanelJazz* ending = jazz.get()) {
        ending->Hide(true);
        ending->Hide(false);
    }
    if (creditsButton) creditsButton->interactable = false;
    MakeSureAllScenesAreDestoryed();
    UnloadUnusedAssets();
    inEndMiniGameRoutine = true;
    Component::StartRoutine("StartNextMinigame", StartNextMinigame(LoadNextMiniGame()));
    if (IntroText* intro = introText.get()) intro->InstructionPanelStart();
    if (GamePanel* panel = introPanel.get()) panel->Show();
    while (introText && !introText->instructionsFinished)
        co_await Wait::EndOfFrame();
    if (IntroText* intro = introText.get()) intro->Reset();
    if (GamePanel* panel = startPanel.get()) panel->Hide();
    // The banner comes in alone: the intro's last page, left under it, showed its text half covered.
    if (GamePanel* panel = introPanel.get()) panel->Hide();
    cannotPause = true;
    ShowPhaseBanner(0);
    co_await Wait::Seconds(2.f);
    if (GamePanel* panel = linksPanel.get()) panel->Hide();
    cannotPause = false;
    if (GamePanel* panel = phaseUpPanel.get()) panel->Hide();
    inEndMiniGameRoutine = false;
    if (gameUITween) gameUITween->PlayForward();
    if (pauseButtonTween) pauseButtonTween->PlayForward();
    if (creditsButton) creditsButton->interactable = true;
}

void GameManager::ShowPhaseBanner(int phase) {
    if (GamePanel* panel = phaseUpPanel.get()) panel->Show();
    if (UIImage* number = phaseNumber.get()) {
        if (phase >= 0 && phase < static_cast<int>(phaseNumbers.size()))
            number->sprite = phaseNumbers[static_cast<std::size_t>(phase)];
    }
}

int GameManager::GetCurrentIndexinSceneTemplateList() const {
    const int n = static_cast<int>(sceneTemplates.size());
    return currentMinigame - n * (currentLoop + loops * currentPhase);
}

const GameManager::PhaseSceneList& GameManager::CurrentEntry() const {
    return sceneTemplates[static_cast<std::size_t>(GetCurrentIndexinSceneTemplateList())];
}

GameManager::TemplateRequest GameManager::NoTemplate() {
    auto nothing = std::make_shared<PendingLoad>();
    nothing->done = true;
    return std::make_shared<ResourceRequest<Template>>(std::move(nothing));
}

GameManager::TemplateRequest GameManager::LoadNextMiniGame() {
    const int index = GetCurrentIndexinSceneTemplateList();
    if (index < 0 || index >= static_cast<int>(sceneTemplates.size())) {
        engine().log().Error("No scene list entry at position " + std::to_string(index));
        return NoTemplate();
    }
    const PhaseSceneList& entry = CurrentEntry();
    if (currentPhase < 0 || currentPhase >= static_cast<int>(entry.sceneNum.size())) {
        engine().log().Error("The scene list entry " + std::to_string(index) + " (" + EnumName(entry.scene) +
                             ") has no phase folder for phase " + std::to_string(currentPhase));
        return NoTemplate();
    }
    return engine().assets().LoadAsync<Template>(
        ResourcePathOf(entry.scene, entry.sceneNum[static_cast<std::size_t>(currentPhase)]));
}

std::string GameManager::ResourcePathOf(SceneType scene, int phaseFolder) {
    return "ScenePrefabs/" + EnumName(scene) + "/Phase" + std::to_string(phaseFolder) + "/scene";
}

int GameManager::MinigamesPerRun() const {
    return loops * phases * static_cast<int>(sceneTemplates.size());
}

void GameManager::StartLoadingNextScene() {
    creatingNewScene = Component::StartRoutine("StartNextMinigame", StartNextMinigame(LoadNextMiniGame()));
}

Routine GameManager::StartNextMinigame(TemplateRequest gameTemplateRequest) {
    if (currentGameScene) currentGameScene->loaded = false;
    waitingOnLoad = true;
    while (!gameTemplateRequest->isDone()) {
        co_await Wait::NextFrame();
        engine().log().Message("Waiting...");
    }
    waitingOnLoad = false;
    const AssetPtr<Template> loaded = gameTemplateRequest->asset();
    if (!loaded) co_return;
    const SceneObject* prototype = loaded->root();
    const auto* templateGame = prototype ? prototype->GetComponent<OrderedTapsMinigame>() : nullptr;
    const int numIssueParts = templateGame ? static_cast<int>(templateGame->issueParts.size()) : 0;
    engine().log().Message(std::to_string(GetCurrentIndexinSceneTemplateList()) + " " +
                           std::to_string(currentPhase));
    co_await Wait::While([this] { return inEndMiniGameRoutine; });
    MakeSureAllScenesAreDestoryed();

    const Ref<SceneObject> created =
        engine().scenes().Instantiate(*loaded, Vector3(), Quaternion::identity());
    auto* nextGame = created ? created->GetComponent<OrderedTapsMinigame>() : nullptr;
    if (!nextGame) {
        engine().log().Error("Null orderedTapsMinigame instance");
        if (created) {
            instantiatedScene = created;
            created->SetActive(false);
        }
        co_return;
    }
    const Ref<OrderedTapsMinigame> game(*nextGame);
    instantiatedScene = created;
    created->SetActive(false);
    co_await Wait::While([this] { return inEndMiniGameRoutine; });
    if (!game) co_return;

    game->loaded = true;
    game->sceneObject().SetActive(true);
    game->ActivateGame();
    const PhaseSceneList& entry = CurrentEntry();
    if (entry.scene == SceneType::TRAFFIC_CONTROL && trafficControlBackground)
        trafficControlBackground->SetActive(true);
    const int index = issueGenerator
                          ? issueGenerator->GenerateIssuePartIndex(entry.scene, currentPhase, numIssueParts)
                          : -1;
    if (index < 0) co_return;
    game->InitAllIssueParts(index);
    SetGameTimer(game->baseTimeLimit, game->minTimeLimit);
    game->StartMinigame();
    if (nonGameCamera) nonGameCamera->SetEnabled(false);
    currentGameScene = game;
    runEvents.minigameStarted(*game);
}

void GameManager::SetGameTimer(float baseTimeLimit, float minTimeLimit) {
    currentGameTimeLimit = std::max(currentDifficultyLevel * baseTimeLimit, minTimeLimit);
    if (UISlider* slider = gameTimerSlider.get()) {
        slider->SetValue(1.f);
        slider->SetEnabled(false);
    }
    if (TweenSlider* timer = gameTimerSliderTween.get()) timer->duration = currentGameTimeLimit;
}

void GameManager::StartGameTime() {
    TweenExtensions::PlayReverse_FromBeginning(gameTimerSliderTween);
}

void GameManager::TimerRanOut() {
    if (OrderedTapsMinigame* game = currentGameScene.get()) game->TellMeTimeIsUp();
}

void GameManager::EndCurrentMinigame(MiniGameBase& endedGame) {
    runEvents.minigameEnded(endedGame);
    endMiniGame =
        Component::StartRoutine("EndMinigameRoutine", EndMinigameRoutine(Ref<MiniGameBase>(endedGame)));
    if (TweenSlider* timer = gameTimerSliderTween.get()) timer->SetEnabled(false);
}

void GameManager::ResetToStartState() {
    inEndMiniGameRoutine = false;
    if (shuffleGames) ShuffleSceneList();
    if (nonGameCamera) nonGameCamera->SetEnabled(true);
    gamesPlayedSinceLastSpeedUp = 0;
    currentDifficultyLevel = 1.f;
    currentMinigame = currentPhase = currentLoop = 0;
    currentGameScene.reset();
    if (issueGenerator) issueGenerator->Reset();
    ClickedNextBtn = false;
    issueTypeCounter.clear();
    for (const Ref<UITweener>* strike : {&strike1, &strike2, &strike3})
        if (*strike) (*strike)->sceneObject().SetActive(false);
    MakeSureAllScenesAreDestoryed();
}

void GameManager::MakeSureAllScenesAreDestoryed() {
    SceneManager& scenes = engine().scenes();
    for (MiniGameBase* game : scenes.FindObjectsOfType<MiniGameBase>(true))
        scenes.Destroy(game->sceneObject());
    for (SceneObject* tagged : scenes.FindObjectsWithTag(kSceneTag))
        scenes.Destroy(*tagged);
    if (SceneObject* last = instantiatedScene.get()) scenes.Destroy(*last);
}

void GameManager::UnloadUnusedAssets() {
    engine().assets().UnloadUnused();
}
