#include "app/shell/ShellOverRun.h"

#include "ads/DynamicAdManager.h"
#include "game/GameManager.h"
#include "platform/runtime/Engine.h"
#include "record/DebriefPanel.h"
#include "shell/BrelvoxUIManager.h"

using Orvanne::Brelvox::BrelvoxUIManager;
using Orvanne::Brelvox::DynamicAdManager;

namespace {

// The tray comes back once the start screen has slid in.
constexpr float kTrayReturnDelay = 1.f;

}  // namespace

// The handlers on the followed controller's events, taken off again when this component goes first.
struct ShellOverRun::Subscriptions {
    platform::Ref<GameManager> manager;
    platform::Event<>::HandlerId started = 0, restarted = 0;
    platform::Event<bool>::HandlerId ended = 0;

    ~Subscriptions() {
        GameManager* followed = manager.get();
        if (!followed) return;
        followed->runEvents.runStarted.Remove(started);
        followed->runEvents.runEnded.Remove(ended);
        followed->runEvents.restarted.Remove(restarted);
    }
};

ShellOverRun::ShellOverRun() = default;

ShellOverRun::~ShellOverRun() = default;

void ShellOverRun::OnCreate() {
    GameManager* manager = game.get();
    if (!manager) {
        engine().log().Error("The shell's run follower " + name() + " has no game to follow");
        return;
    }
    subscriptions_ = std::make_unique<Subscriptions>();
    Subscriptions& on = *subscriptions_;
    RunEvents& events = manager->runEvents;
    on.manager = platform::Ref<GameManager>(*manager);
    on.started = events.runStarted.Add([this] { RunStarted(); });
    on.ended = events.runEnded.Add([this](bool) { RunEnded(); });
    on.restarted = events.restarted.Add([this] { Restarted(); });
}

void ShellOverRun::Update() {
    if (GameManager* manager = game.get()) FollowAds(*manager);
    FollowDebrief();
}

void ShellOverRun::FollowDebrief() {
    const DebriefPanel* panel = debrief.get();
    BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine());
    if (!panel || !shell) return;
    const bool reading = panel->isShowing();
    if (reading && !hiddenForDebrief_) {
        shell->HideMainButton();
        hiddenForDebrief_ = true;
    } else if (!reading && hiddenForDebrief_) {
        shell->ShowMainButton();
        hiddenForDebrief_ = false;
    }
}

void ShellOverRun::FollowAds(GameManager& manager) {
    const DynamicAdManager* ads = DynamicAdManager::Instance(engine());
    if (!ads) return;
    const bool adOpen = ads->AdWindowIsOpen();
    if (adOpen && !pausedForAd_) {
        // Checked every frame: a minigame that starts while the window stays open is paused at once.
        pausedForAd_ = manager.PauseForInterruption();
    } else if (!adOpen && pausedForAd_) {
        manager.ResumeAfterInterruption();
        pausedForAd_ = false;
    }
}

void ShellOverRun::RunStarted() {
    if (DynamicAdManager* ads = DynamicAdManager::Instance(engine())) ads->HideMainMenuAds();
    if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine())) {
        shell->HideMainButton();
        mainButtonHidden_ = true;
    }
}

void ShellOverRun::RunEnded() {
    ShowMainButton();
}

void ShellOverRun::Restarted() {
    ShowMainButton();
    if (DynamicAdManager* ads = DynamicAdManager::Instance(engine())) ads->ShowMainMenuAds(kTrayReturnDelay);
}

void ShellOverRun::ShowMainButton() {
    if (!mainButtonHidden_) return;
    if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine())) shell->ShowMainButton();
    mainButtonHidden_ = false;
}

void ShellOverRun::Describe(platform::TypeBuilder<ShellOverRun>& type) {
    type.Field("game", &ShellOverRun::game).Field("debrief", &ShellOverRun::debrief);
}
