#include "app/checklayout/ScreenState.h"

#include "ads/DynamicAdManager.h"
#include "game/GameManager.h"
#include "game/IntroText.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "motion/TweenSlider.h"
#include "platform/animation/TweenerComponent.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/toolkit/TweenFill.h"
#include "platform/toolkit/TweenPosition.h"
#include "record/DebriefPanel.h"
#include "score/ScorePanelController.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/SimplePanel.h"

#include <cmath>

using namespace platform;

namespace {

bool Shown(const Ref<GamePanel>& panel) {
    return panel && panel->isActive;
}

bool Shown(const Ref<Orvanne::Brelvox::UI::SimplePanel>& panel) {
    return panel && panel->showing;
}

std::string ShellWindow(Engine& engine) {
    using Orvanne::Brelvox::BrelvoxUIManager;
    const BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine);
    if (const auto* ads = Orvanne::Brelvox::DynamicAdManager::Instance(engine); ads && ads->AdWindowIsOpen())
        return "ad window";
    if (!shell) return {};
    if (const auto* popup = shell->badgePopup.get(); popup && Shown(popup->popupPanel)) return "badge pop-up";
    if (Shown(shell->signInPanel)) return "sign-in form";
    if (Shown(shell->mainMenuPanel)) return "player's menu";
    return {};
}

std::string MinigameScreen(const GameManager& manager) {
    const OrderedTapsMinigame* game = manager.currentGameScene.get();
    if (!game || !game->gameActive) return {};
    const std::string where = " (" + game->name() + ")";
    const TweenPosition* plan = game->planTween.get();
    // The plan stands in front of the site while it rests at its anchor.
    const bool planShown = plan && std::abs(plan->transform().localPosition().y) < 1.f;
    return (planShown ? "plan" : "site") + where;
}

}  // namespace

std::string ScreenState::Of(Engine& engine) {
    if (std::string window = ShellWindow(engine); !window.empty()) return window;
    const auto* debrief = engine.scenes().FindObjectOfType<DebriefPanel>();
    if (debrief && debrief->isShowing()) return "debrief";
    const GameManager* manager = GameManager::instance(engine);
    if (!manager) return "no game";
    if (manager->isPaused) return "pause menu";
    if (manager->showingHintPanel) return "hint";
    if (Shown(manager->endInfoPanel)) return "outro";
    if (Shown(manager->endScorePanel)) {
        const ScorePanelController* score = manager->scorePanelController.get();
        return std::string("end screen (") + (score && score->gameIsOver ? "failed" : "won") + ")";
    }
    if (Shown(manager->phaseUpPanel)) return "phase banner";
    if (Shown(manager->introPanel)) {
        const IntroText* intro = manager->introText.get();
        return "intro page " + std::to_string(intro ? intro->instructionNum + 1 : 1);
    }
    const ScorePanelController* score = manager->scorePanelController.get();
    if (score && score->tweenPanel() && score->tweenPanel()->isActive) {
        const bool found = score->resultPanelRight && score->resultPanelRight->activeSelf();
        return std::string("score panel (") + (found ? "found" : "missed") + ")";
    }
    if (std::string minigame = MinigameScreen(*manager); !minigame.empty()) return minigame;
    if (Shown(manager->linksPanel)) return "credits";
    if (Shown(manager->startPanel)) return "start screen";
    return "between screens";
}

bool ScreenState::Moving(Engine& engine) {
    for (const TweenerComponent* tween : engine.scenes().FindObjectsOfType<TweenerComponent>()) {
        if (!tween->enabled() || !tween->sceneObject().activeInHierarchy()) continue;
        if (tween->style != TweenStyle::Once) continue;
        if (dynamic_cast<const TweenFill*>(tween) || dynamic_cast<const TweenSlider*>(tween)) continue;
        return true;
    }
    return false;
}

bool ScreenState::TakesTaps(Engine& engine) {
    const GameManager* manager = GameManager::instance(engine);
    const OrderedTapsMinigame* game = manager ? manager->currentGameScene.get() : nullptr;
    return game && game->gameActive && !game->gameOver && !game->dontAllowInteraction;
}
