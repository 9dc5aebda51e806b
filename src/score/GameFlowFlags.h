#pragma once

#include "platform/scene/Ref.h"

namespace platform {
class Component;
class Engine;
}  // namespace platform

// What the score panel asks of the game flow controller, which lives in the layer above it: whether
// the next minigame is still loading, and the player's signal to move on. The controller registers
// itself when it is created.
class GameFlowFlags {
  public:
    virtual bool IsWaitingOnLoad() const = 0;
    virtual void SetClickedNextBtn() = 0;

    // The registered controller, while its component lives; none otherwise.
    static GameFlowFlags* Of(platform::Engine& engine);
    static void Register(platform::Engine& engine, platform::Component& owner, GameFlowFlags& flags);

  protected:
    ~GameFlowFlags() = default;

  private:
    struct Statics {
        platform::Ref<platform::Component> owner;
        GameFlowFlags* flags = nullptr;
    };
};
