#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox::UI {

void SimplePanel::SetTween() {
    if (!showTween) showTween = platform::Ref<UITweener_BX>(GetComponent<UITweener_BX>());
}

void SimplePanel::Show() {
    SetTween();
    showing = true;
    if (UITweener_BX* tween = showTween.get()) tween->PlayForward();
}

void SimplePanel::Hide() {
    SetTween();
    showing = false;
    if (UITweener_BX* tween = showTween.get()) tween->PlayReverse();
}

void SimplePanel::Toggle() {
    SetTween();
    showing = !showing;
    if (UITweener_BX* tween = showTween.get()) tween->Toggle();
}

void SimplePanel::Describe(platform::TypeBuilder<SimplePanel>& type) {
    type.Field("showTween", &SimplePanel::showTween)
        .Method("Show", &SimplePanel::Show)
        .Method("Hide", &SimplePanel::Hide)
        .Method("Toggle", &SimplePanel::Toggle);
}

}  // namespace Orvanne::Brelvox::UI
