#pragma once

#include "platform/animation/TweenerKind.h"
#include "platform/scene/Ref.h"
#include "platform/toolkit/UITweener.h"

namespace platform {

class ToolkitPanel;
class ToolkitWidget;
class UIGraphic;
class WidgetGroup;

struct TweenAlphaState {
    float from = 1.f;
    float to = 1.f;
    bool cached = false;
    Ref<ToolkitPanel> panel;
    Ref<ToolkitWidget> widget;
    Ref<WidgetGroup> group;
    Ref<UIGraphic> graphic;
};

// Fades the first of these on its object: a toolkit panel, a toolkit widget, a widget group, a UI
// graphic (looked up once, at the first use). The factor is held within [0, 1]. Without a target it
// reads 1 and writes nothing.
class TweenAlpha final : public TweenerKind<TweenAlpha, UITweener, TweenAlphaState> {
  public:
    TweenField<&State::from> from{stateSlot()};
    TweenField<&State::to> to{stateSlot()};

    float value();
    void SetValue(float alpha) { Write(*this, state(), alpha); }

    static TweenAlpha* Begin(SceneObject& go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeBuilder<TweenAlpha>& type);

    static void Apply(TweenAlpha& tween, State& state, float factor, bool);

  private:
    static void Cache(TweenAlpha& tween, State& state);
    static void Write(TweenAlpha& tween, State& state, float alpha);
};

}  // namespace platform
