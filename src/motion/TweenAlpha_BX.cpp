#include "motion/TweenAlpha_BX.h"

#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/WidgetGroup.h"

namespace Orvanne::Brelvox {

using namespace platform;

void TweenAlpha_BX::Cache(TweenAlpha_BX& tween, State& state) {
    if (state.mCached) return;
    state.mCached = true;
    state.mSr = Ref<SpriteRenderer>(tween.GetComponent<SpriteRenderer>());
    state.mImg = Ref<UIImage>(tween.GetComponent<UIImage>());
    state.mText = Ref<TextLabel>(tween.GetComponent<TextLabel>());
    state.mRaw = Ref<RawImage>(tween.GetComponent<RawImage>());
    state.mCanvas = Ref<WidgetGroup>(tween.GetComponent<WidgetGroup>());
    if (!state.mSr) state.mMat = Ref<Renderer>(tween.GetComponent<Renderer>());
}

float TweenAlpha_BX::value() {
    State& state = this->state();
    Cache(*this, state);
    if (const WidgetGroup* group = state.mCanvas.get()) return group->alpha;
    if (const SpriteRenderer* sprite = state.mSr.get()) return sprite->color.a;
    if (const UIImage* image = state.mImg.get()) return image->color.a;
    if (const TextLabel* text = state.mText.get()) return text->color.a;
    if (const RawImage* raw = state.mRaw.get()) return raw->color.a;
    if (Renderer* renderer = state.mMat.get()) return renderer->material().color.a;
    return 1.f;
}

void TweenAlpha_BX::Write(TweenAlpha_BX& tween, State& state, float alpha) {
    Cache(tween, state);
    if (WidgetGroup* group = state.mCanvas.get()) {
        group->alpha = alpha;
    } else if (SpriteRenderer* sprite = state.mSr.get()) {
        sprite->color.a = alpha;
    } else if (Renderer* renderer = state.mMat.get()) {
        renderer->material().color.a = alpha;
    } else if (UIImage* image = state.mImg.get()) {
        image->color.a = alpha;
    } else if (RawImage* raw = state.mRaw.get()) {
        raw->color.a = alpha;
    } else if (TextLabel* text = state.mText.get()) {
        text->color.a = alpha;
    }
}

void TweenAlpha_BX::Apply(TweenAlpha_BX& tween, State& state, float factor, bool) {
    Write(tween, state, state.from + Mathf::Clamp01(factor) * (state.to - state.from));
}

TweenAlpha_BX* TweenAlpha_BX::Begin(SceneObject& go, float duration, float alpha) {
    TweenAlpha_BX* tweener = UITweener_BX::Begin<TweenAlpha_BX>(go, duration);
    tweener->from = tweener->value();
    tweener->to = alpha;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenAlpha_BX::Describe(TypeBuilder<TweenAlpha_BX>& type) {
    type.Base<UITweener_BX>().Field("from", &TweenAlpha_BX::from).Field("to", &TweenAlpha_BX::to);
}

}  // namespace Orvanne::Brelvox
