#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {
class UISlider;
}

struct TweenSliderState {
    float from = 1.f;
    float to = 1.f;
    platform::Ref<platform::UISlider> mSource;
};

// Moves the value of the UI slider on its object from `from` to `to`; the slider is enabled exactly
// while its value is above 0.01. Without a slider it logs an error and disables itself.
class TweenSlider final : public platform::TweenerKind<TweenSlider, platform::UITweener, TweenSliderState> {
  public:
    static constexpr const char* kNoSlider = "TweenSlider needs a Slider to work with";

    platform::TweenField<&State::from> from{stateSlot()};
    platform::TweenField<&State::to> to{stateSlot()};

    static TweenSlider* Begin(platform::SceneObject& go, float duration, float targetValue);

    // The slider, looked up (and cached) when none is cached yet.
    platform::UISlider* sliderSource() { return Source(*this, state()); }
    float value();
    void SetValue(float value);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(platform::TypeBuilder<TweenSlider>& type);

    static void Apply(TweenSlider& tween, State& state, float factor, bool);

  private:
    static platform::UISlider* Source(TweenSlider& tween, State& state);
};
