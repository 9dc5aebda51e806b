#include "shell/ui/LoadingPanel.h"

#include "motion/TweenAlpha_BX.h"
#include "platform/ui/WidgetGroup.h"

namespace Orvanne::Brelvox::UI {

void LoadingPanel::OnCreate() {
    showTween = platform::Ref<TweenAlpha_BX>(GetComponent<TweenAlpha_BX>());
    canvasGroup = platform::Ref<platform::WidgetGroup>(GetComponent<platform::WidgetGroup>());
}

void LoadingPanel::Show() {
    if (platform::WidgetGroup* group = canvasGroup.get()) group->catchesPointerInput = true;
    if (TweenAlpha_BX* tween = showTween.get()) tween->PlayForward();
}

void LoadingPanel::Hide() {
    if (platform::WidgetGroup* group = canvasGroup.get()) group->catchesPointerInput = false;
    if (TweenAlpha_BX* tween = showTween.get()) tween->PlayReverse();
}

void LoadingPanel::Describe(platform::TypeBuilder<LoadingPanel>& type) {
    type.Method("Show", &LoadingPanel::Show).Method("Hide", &LoadingPanel::Hide);
}

}  // namespace Orvanne::Brelvox::UI
