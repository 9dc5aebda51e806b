#pragma once

namespace Orvanne::Brelvox {

// What the shell asks of the ad manager (DynamicAdManager), which sits above the shell: it opens the
// main-menu trays after start-up and closes the full-screen ads with the overlay. The manager that is
// "the instance" answers these through the engine's UpwardCalls; without one these calls do nothing.
class ShellAdCalls {
  public:
    virtual void ShowMainMenuAds(float delay) = 0;
    virtual void CloseFullscreenAds() = 0;

  protected:
    ~ShellAdCalls() = default;
};

}  // namespace Orvanne::Brelvox
