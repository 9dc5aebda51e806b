#pragma once

#include "platform/math/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <optional>

namespace platform {
class TextLabel;
class TweenScale;
class UIImage;
}  // namespace platform

// The talk bubble that guides the first minigame: "Review the plans.", then, four seconds later,
// "TAP to indicate the potential issue!".
//
// Scene data: `talkBubbleTween` (scale tweener of the bubble, which holds a text label), `panelImage`,
// `theThing` (an image that holds a text label). Show is bound in scene data. Each Show starts from the
// first line as the scene data set it (size, colour, place), so a second run reads like the first.
class GameIntroPanelController final : public platform::Component {
  public:
    static constexpr const char* kReviewThePlans = "Review the plans.";
    static constexpr const char* kTapTheIssue = "TAP to indicate the potential issue!";

    platform::Ref<platform::TweenScale> talkBubbleTween;
    platform::Ref<platform::UIImage> panelImage;
    platform::Ref<platform::UIImage> theThing;

    void OnStart() override;

    void Hide();
    void Show();

    static void Describe(platform::TypeBuilder<GameIntroPanelController>& type);

  private:
    // What the second line changes, as the scene data set it, so that every run starts from there.
    struct FirstLine {
        int fontSize = 0;
        platform::Color color;
        float y = 0.f;
        bool outlined = false;
    };

    platform::Routine ShowRoutine();
    void RestoreFirstLine(platform::TextLabel& text);

    std::optional<FirstLine> firstLine_;
};
