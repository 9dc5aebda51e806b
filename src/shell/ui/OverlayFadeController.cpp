#include "shell/ui/OverlayFadeController.h"

#include "motion/TweenAlpha_BX.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/WidgetGroup.h"

namespace Orvanne::Brelvox::UI {

void OverlayFadeController::Darken() {
    if (TweenAlpha_BX* tween = fadeTween.get()) tween->PlayForward();
    SetCatches(true);
    darkened_ = true;
}

void OverlayFadeController::Undarken() {
    if (TweenAlpha_BX* tween = fadeTween.get()) tween->PlayReverse();
    SetCatches(false);
    darkened_ = false;
}

void OverlayFadeController::SetCatches(bool catches) {
    if (platform::WidgetGroup* group = canvasGroup.get()) {
        group->catchesPointerInput = catches;
        group->interactable = catches;
    }
    if (platform::UIImage* image = darkImage.get()) image->catchesPointerInput = catches;
}

void OverlayFadeController::Describe(platform::TypeBuilder<OverlayFadeController>& type) {
    type.Field("fadeTween", &OverlayFadeController::fadeTween)
        .Field("canvasGroup", &OverlayFadeController::canvasGroup)
        .Field("darkImage", &OverlayFadeController::darkImage)
        .Method("Darken", &OverlayFadeController::Darken)
        .Method("Undarken", &OverlayFadeController::Undarken);
}

}  // namespace Orvanne::Brelvox::UI
