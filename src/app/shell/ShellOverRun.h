#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <memory>

class DebriefPanel;
class GameManager;

// Keeps the platform shell out of a run's way: when a run starts, the shell's main button and the start
// screen's ad tray go away (the minigames use the whole screen, corners too); when the run ends the main
// button comes back for the end screens, and a restart brings back the tray with the start screen. An
// ad window open over a minigame (the road-side sponsor sign opens one) pauses the run as the pause menu
// does, and closing it lets the run go on: looking at an ad never costs time on the clock. While the
// debrief is open the main button goes away too, off the debrief's header.
//
// Scene data: `game`, the GameManager whose runs it follows; `debrief` (may be empty), the debrief panel.
class ShellOverRun final : public platform::Component {
  public:
    platform::Ref<GameManager> game;
    platform::Ref<DebriefPanel> debrief;

    ShellOverRun();
    ~ShellOverRun() override;

    void OnCreate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<ShellOverRun>& type);

  private:
    struct Subscriptions;

    void RunStarted();
    void RunEnded();
    void Restarted();
    void ShowMainButton();
    void FollowAds(GameManager& manager);
    void FollowDebrief();

    std::unique_ptr<Subscriptions> subscriptions_;
    bool mainButtonHidden_ = false;
    bool pausedForAd_ = false;
    bool hiddenForDebrief_ = false;
};
