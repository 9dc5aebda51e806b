#pragma once

#include <string>

namespace platform {

class Engine;

// The start-up splash: shown over everything for a set time of real time from the start of the run.
// Off unless the application turns it on. An engine service: engine.Service<SplashScreen>().
class SplashScreen {
  public:
    explicit SplashScreen(Engine& engine) : engine_(engine) {}

    void Show(float seconds) { seconds_ = seconds > 0.f ? seconds : 0.f; }
    float seconds() const { return seconds_; }
    // The name the splash shows, in the language the program speaks.
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_; }
    // True while the splash is on the screen; the game waits for it before it takes a start tap.
    bool isShowing() const;
    bool isFinished() const { return !isShowing(); }

  private:
    Engine& engine_;
    float seconds_ = 0.f;
    std::string title_ = "Inspection Game";
};

}  // namespace platform
