#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class TextLabel;
class TweenAlpha;
}  // namespace platform

// A full-screen fader: a raw image whose opacity (1 = black) its alpha tweener drives, with an optional
// title that fades in and out over it. While the screen is dark the raw image catches the touches, so
// nothing behind it can be tapped.
class FadeController final : public platform::Component {
  public:
    platform::Ref<platform::TweenAlpha> tweenAlpha;
    platform::Ref<platform::TextLabel> titleText;
    platform::Ref<platform::TweenAlpha> titleTween;

    void SetToBlack();
    void FadeToBlack(float _duration);
    void FadeIn(float _duration);
    void FadeInWithTitle(float _duration, std::string title);

    void OnStart() override;

    static void Describe(platform::TypeBuilder<FadeController>& type);

  private:
    void Fading(float duration, bool forward);
    void SetFadeAlpha(float alpha);
    void CatchTouches(bool catches);
    // After `delay` seconds of game time, even if this fader is gone by then.
    void StopCatchingTouchesAfter(float delay);
    platform::Routine ShowTitleThenFadeIn(float duration);
};
