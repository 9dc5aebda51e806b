#include "platform/toolkit/TweenAlpha.h"

#include "platform/math/Mathf.h"
#include "platform/toolkit/ToolkitPanel.h"
#include "platform/toolkit/ToolkitWidget.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/WidgetGroup.h"

namespace platform {

void TweenAlpha::Cache(TweenAlpha& tween, State& state) {
    if (state.cached) return;
    state.cached = true;
    state.panel = Ref<ToolkitPanel>(tween.GetComponent<ToolkitPanel>());
    state.widget = Ref<ToolkitWidget>(tween.GetComponent<ToolkitWidget>());
    state.group = Ref<WidgetGroup>(tween.GetComponent<WidgetGroup>());
    state.graphic = Ref<UIGraphic>(tween.GetComponent<UIGraphic>());
}

float TweenAlpha::value() {
    State& state = this->state();
    Cache(*this, state);
    if (const ToolkitPanel* panel = state.panel.get()) return panel->alpha;
    if (const ToolkitWidget* widget = state.widget.get()) return widget->alpha();
    if (const WidgetGroup* group = state.group.get()) return group->alpha;
    if (const UIGraphic* graphic = state.graphic.get()) return graphic->alpha();
    return 1.f;
}

void TweenAlpha::Write(TweenAlpha& tween, State& state, float alpha) {
    Cache(tween, state);
    if (ToolkitPanel* panel = state.panel.get()) {
        panel->alpha = alpha;
    } else if (ToolkitWidget* widget = state.widget.get()) {
        widget->SetAlpha(alpha);
    } else if (WidgetGroup* group = state.group.get()) {
        group->alpha = alpha;
    } else if (UIGraphic* graphic = state.graphic.get()) {
        graphic->SetAlpha(alpha);
    }
}

void TweenAlpha::Apply(TweenAlpha& tween, State& state, float factor, bool) {
    Write(tween, state, Mathf::Lerp(state.from, state.to, factor));
}

TweenAlpha* TweenAlpha::Begin(SceneObject& go, float duration, float alpha) {
    TweenAlpha* tweener = UITweener::Begin<TweenAlpha>(go, duration);
    tweener->from = tweener->value();
    tweener->to = alpha;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenAlpha::Describe(TypeBuilder<TweenAlpha>& type) {
    type.Base<UITweener>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

}  // namespace platform
