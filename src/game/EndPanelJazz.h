#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class TweenPosition;
class TweenScale;
}  // namespace platform

// The end screen's animation: the phone pops up and the win variant's letters, score and stars (or the
// fail variant's score and crosses) grow in, then its button.
//
// Scene data: `letterScale`, `scoreScale`, `starScale` (win), `score2Tween`, `crossesTween` (fail),
// `phonePopup` (position tweener of the phone), `btn` (scale tweener of the end screen's button).
class EndPanelJazz final : public platform::Component {
  public:
    platform::Ref<platform::TweenScale> letterScale;
    platform::Ref<platform::TweenScale> scoreScale;
    platform::Ref<platform::TweenScale> starScale;
    platform::Ref<platform::TweenPosition> phonePopup;
    platform::Ref<platform::TweenScale> score2Tween;
    platform::Ref<platform::TweenScale> crossesTween;
    platform::Ref<platform::TweenScale> btn;

    void Show(bool win);
    void Hide(bool win);

    static void Describe(platform::TypeBuilder<EndPanelJazz>& type);

  private:
    platform::Routine ShowRoutine(bool win);
    platform::Routine PutPhoneAway();
};
