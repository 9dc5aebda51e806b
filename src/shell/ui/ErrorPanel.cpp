#include "shell/ui/ErrorPanel.h"

#include "motion/TweenAlpha_BX.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WidgetGroup.h"

namespace Orvanne::Brelvox::UI {

void ErrorPanel::OnStart() {
    showTween = platform::Ref<TweenAlpha_BX>(GetComponent<TweenAlpha_BX>());
    canvasGroup = platform::Ref<platform::WidgetGroup>(GetComponent<platform::WidgetGroup>());
}

void ErrorPanel::Show(const std::string& errorMessage) {
    // A sign-in may fail before the panel's first frame.
    if (!showTween) OnStart();
    if (platform::TextLabel* label = errorLabel.get()) label->text = errorMessage;
    if (platform::WidgetGroup* group = canvasGroup.get()) group->catchesPointerInput = true;
    if (TweenAlpha_BX* tween = showTween.get()) tween->PlayForward();
}

void ErrorPanel::Hide() {
    if (platform::WidgetGroup* group = canvasGroup.get()) group->catchesPointerInput = false;
    if (TweenAlpha_BX* tween = showTween.get()) tween->PlayReverse();
}

void ErrorPanel::Describe(platform::TypeBuilder<ErrorPanel>& type) {
    type.Field("errorLabel", &ErrorPanel::errorLabel)
        .Method("Show", &ErrorPanel::Show)
        .Method("Hide", &ErrorPanel::Hide);
}

}  // namespace Orvanne::Brelvox::UI
