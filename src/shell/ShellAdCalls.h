#pragma once

#include <functional>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// What the shell asks of the ad manager (DynamicAdManager), which sits above the shell: it opens the
// main-menu trays after start-up and closes the full-screen ads with the overlay. The manager that is
// "the instance" installs itself here; without one these calls do nothing.
class ShellAdCalls {
  public:
    virtual ~ShellAdCalls() = default;
    virtual void ShowMainMenuAds(float delay) = 0;
    virtual void CloseFullscreenAds() = 0;

    struct Statics {
        std::function<ShellAdCalls*()> instance;
    };
    static ShellAdCalls* Of(platform::Engine& engine);
};

}  // namespace Orvanne::Brelvox
