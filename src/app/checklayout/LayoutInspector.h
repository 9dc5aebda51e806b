#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/UiDrawLog.h"

#include <cstdio>
#include <set>
#include <string>

namespace platform {
class Engine;
}

// Looks at the screens of a run as each one settles (nothing sliding or growing into place) and reports
// each problem once, as a "screen: element: problem" line: a text label whose text does not fit its box
// or that something drawn after it covers in part, and a tap target the player can reach that is
// covered in part or smaller than 9 mm on a 6.5-inch phone with the screen's pixels.
class LayoutInspector {
  public:
    // The smallest side a tap target may have.
    static constexpr double kTapMillimetres = 9.0;
    static constexpr double kPhoneInches = 6.5;

    // Each problem is printed once, whichever run meets it first: `reported` keeps them across runs.
    LayoutInspector(platform::Engine& engine, const std::string& run, std::set<std::string>& reported);

    platform::UiDrawLog& log() { return log_; }
    // After every frame.
    void Inspect();
    int problems() const { return problems_; }
    int screensSeen() const { return static_cast<int>(screens_.size()); }

  private:
    void Check(const std::string& screen);
    void CheckLabels(const std::string& screen);
    void CheckTapTargets(const std::string& screen);
    void Report(const std::string& screen, const std::string& element, const std::string& problem);
    double PixelsPerMillimetre() const;

    platform::Engine& engine_;
    std::string run_;
    platform::UiDrawLog log_;
    bool wasMoving_ = true;
    std::string lastState_;
    std::set<std::string> screens_;
    std::set<std::string>& reported_;
    int problems_ = 0;
};
