#pragma once

#include "validation/ContentCheck.h"

#include <string_view>

namespace platform {
class SceneObject;
}

class ContentDocument;

// The controls and notifications the scene data must bind: the timer's finished notification to
// TimerRanOut (a slider run from full to empty in reverse, on game time so that pause stops it), the
// start button, the next taps of the end screen and the score panel, pause, resume and restart, the
// hint panel's close, and each intro's next page.
class BindingCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    static void CheckTimer(ValidationContext& context);
    static void CheckControllerControls(ValidationContext& context);
    static void CheckIntroPages(ValidationContext& context, const ContentDocument& scene);
    // Whether a control on `object` (or below it, with `below`) calls `method` on a component of type T.
    template <class T>
    static bool ControlCalls(const platform::SceneObject& object, std::string_view method, bool below);
};
