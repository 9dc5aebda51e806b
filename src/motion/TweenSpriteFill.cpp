#include "motion/TweenSpriteFill.h"

#include "platform/toolkit/ToolkitSprite.h"

using namespace platform;

TweenSpriteFill* TweenSpriteFill::Begin(SceneObject& go, float duration, float start, float end) {
    TweenSpriteFill* tweener = UITweener::Begin<TweenSpriteFill>(go, duration);
    tweener->from = start;
    tweener->to = end;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenSpriteFill::Apply(TweenSpriteFill& tween, State& state, float factor, bool) {
    if (!state.looked) {
        state.looked = true;
        state.mSprite = Ref<ToolkitSprite>(tween.GetComponent<ToolkitSprite>());
    }
    if (ToolkitSprite* sprite = state.mSprite.get())
        sprite->SetFillAmount(state.from * (1.f - factor) + state.to * factor);
}

void TweenSpriteFill::Describe(TypeBuilder<TweenSpriteFill>& type) {
    type.Base<UITweener>().Field("from", &TweenSpriteFill::from).Field("to", &TweenSpriteFill::to);
}
