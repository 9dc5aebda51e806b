#pragma once

#include "motion/UITweener_BX.h"
#include "platform/animation/TweenerKind.h"
#include "platform/scene/Ref.h"

namespace platform {
class RawImage;
class Renderer;
class SpriteRenderer;
class TextLabel;
class UIImage;
class WidgetGroup;
}  // namespace platform

namespace Orvanne::Brelvox {

struct TweenAlpha_BXState {
    float from = 1.f;
    float to = 1.f;
    bool mCached = false;
    platform::Ref<platform::Renderer> mMat;
    platform::Ref<platform::SpriteRenderer> mSr;
    platform::Ref<platform::UIImage> mImg;
    platform::Ref<platform::RawImage> mRaw;
    platform::Ref<platform::TextLabel> mText;
    platform::Ref<platform::WidgetGroup> mCanvas;
};

// Fades the opacity of what its own object shows: a widget group (for its whole UI subtree), a sprite
// renderer, a UI image, a text label, a raw image, or the material of its renderer. Only the alpha
// channel changes. Without any of them it reads 1 and writes nothing.
class TweenAlpha_BX final : public platform::TweenerKind<TweenAlpha_BX, UITweener_BX, TweenAlpha_BXState> {
  public:
    platform::TweenField<&State::from> from{stateSlot()};
    platform::TweenField<&State::to> to{stateSlot()};

    float value();
    void SetValue(float alpha) { Write(*this, state(), alpha); }
    float alpha() { return value(); }
    void SetAlpha(float alpha) { SetValue(alpha); }

    static TweenAlpha_BX* Begin(platform::SceneObject& go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(platform::TypeBuilder<TweenAlpha_BX>& type);

    static void Apply(TweenAlpha_BX& tween, State& state, float factor, bool);

  private:
    static void Cache(TweenAlpha_BX& tween, State& state);
    static void Write(TweenAlpha_BX& tween, State& state, float alpha);
};

}  // namespace Orvanne::Brelvox
