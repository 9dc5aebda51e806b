#include "platform/toolkit/TweenFill.h"

#include "platform/math/Mathf.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/ui/UIImage.h"

namespace platform {

void TweenFill::Cache(TweenFill& tween, State& state) {
    if (state.cached) return;
    state.cached = true;
    state.sprite = Ref<ToolkitSprite>(tween.GetComponent<ToolkitSprite>());
    state.image = Ref<UIImage>(tween.GetComponent<UIImage>());
}

float TweenFill::value() {
    State& state = this->state();
    Cache(*this, state);
    if (const ToolkitSprite* sprite = state.sprite.get()) return sprite->fillAmount();
    if (const UIImage* image = state.image.get()) return image->fillAmount;
    return 1.f;
}

void TweenFill::Write(TweenFill& tween, State& state, float amount) {
    Cache(tween, state);
    if (ToolkitSprite* sprite = state.sprite.get()) {
        sprite->SetFillAmount(amount);
    } else if (UIImage* image = state.image.get()) {
        image->SetFillAmount(amount);
    }
}

void TweenFill::Apply(TweenFill& tween, State& state, float factor, bool) {
    Write(tween, state, Mathf::Lerp(state.from, state.to, factor));
}

TweenFill* TweenFill::Begin(SceneObject& go, float duration, float fill) {
    TweenFill* tweener = UITweener::Begin<TweenFill>(go, duration);
    tweener->from = tweener->value();
    tweener->to = fill;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenFill::Describe(TypeBuilder<TweenFill>& type) {
    type.Base<UITweener>().Field("from", &TweenFill::from).Field("to", &TweenFill::to);
}

}  // namespace platform
