#pragma once

// What the score panel asks of the game flow controller, which lives in the layer above it: whether
// the next minigame is still loading, and the player's signal to move on. The controller answers these
// through the engine's UpwardCalls while it lives.
class GameFlowFlags {
  public:
    virtual bool IsWaitingOnLoad() const = 0;
    virtual void SetClickedNextBtn() = 0;

  protected:
    ~GameFlowFlags() = default;
};
