#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {
class ToolkitSprite;
}

struct TweenSpriteFillState {
    float from = 0.f;
    float to = 0.f;
    bool looked = false;
    platform::Ref<platform::ToolkitSprite> mSprite;
};

// Fills the toolkit sprite on its object from `from` to `to`.
class TweenSpriteFill final
    : public platform::TweenerKind<TweenSpriteFill, platform::UITweener, TweenSpriteFillState> {
  public:
    platform::TweenField<&State::from> from{stateSlot()};
    platform::TweenField<&State::to> to{stateSlot()};

    static TweenSpriteFill* Begin(platform::SceneObject& go, float duration, float from, float to);

    static void Describe(platform::TypeBuilder<TweenSpriteFill>& type);

    static void Apply(TweenSpriteFill& tween, State& state, float factor, bool);
};
