#include "motion/TweenSlider.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UISlider.h"

using namespace platform;

TweenSlider* TweenSlider::Begin(SceneObject& go, float duration, float targetValue) {
    TweenSlider* tweener = UITweener::Begin<TweenSlider>(go, duration);
    tweener->from = tweener->value();
    tweener->to = targetValue;
    return tweener;
}

UISlider* TweenSlider::Source(TweenSlider& tween, State& state) {
    if (!state.mSource) {
        state.mSource = Ref<UISlider>(tween.GetComponent<UISlider>());
        if (!state.mSource) {
            tween.engine().log().Error(kNoSlider);
            tween.SetEnabled(false);
        }
    }
    return state.mSource.get();
}

float TweenSlider::value() {
    const UISlider* slider = sliderSource();
    return slider ? slider->value() : 0.f;
}

void TweenSlider::SetValue(float value) {
    if (UISlider* slider = sliderSource()) slider->SetValue(value);
}

void TweenSlider::Apply(TweenSlider& tween, State& state, float factor, bool) {
    UISlider* slider = Source(tween, state);
    if (!slider) return;
    slider->SetValue(state.from * (1.f - factor) + state.to * factor);
    slider->SetEnabled(slider->value() > 0.01f);
}

void TweenSlider::Describe(TypeBuilder<TweenSlider>& type) {
    type.Base<UITweener>().Field("from", &TweenSlider::from).Field("to", &TweenSlider::to);
}
