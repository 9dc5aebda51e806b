#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

class ToolkitSprite;
class UIImage;

struct TweenFillState {
    float from = 1.f;
    float to = 1.f;
    bool cached = false;
    Ref<ToolkitSprite> sprite;
    Ref<UIImage> image;
};

// Fills the toolkit sprite (or else the UI image) on its object from `from` to `to`. The factor is held
// within [0, 1].
class TweenFill final : public TweenerKind<TweenFill, UITweener, TweenFillState> {
  public:
    TweenField<&State::from> from{stateSlot()};
    TweenField<&State::to> to{stateSlot()};

    float value();
    void SetValue(float amount) { Write(*this, state(), amount); }

    static TweenFill* Begin(SceneObject& go, float duration, float fill);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeBuilder<TweenFill>& type);

    static void Apply(TweenFill& tween, State& state, float factor, bool);

  private:
    static void Cache(TweenFill& tween, State& state);
    static void Write(TweenFill& tween, State& state, float amount);
};

}  // namespace platform
