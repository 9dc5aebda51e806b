#include "shell/ui/BrelvoxButton.h"

#include "motion/TweenAlpha_BX.h"
#include "platform/animation/Animator.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace Orvanne::Brelvox::UI {

void BrelvoxButton::SetTouchable(bool touchable) {
    if (platform::UIButton* button = _button.get()) button->interactable = touchable;
    if (platform::UIImage* image = _buttonImage.get()) image->catchesPointerInput = touchable;
}

void BrelvoxButton::SetInitialsText(const std::string& initials) {
    if (platform::TextLabel* label = _initialsText.get()) label->text = initials;
}

void BrelvoxButton::ShowInitials() {
    if (TweenAlpha_BX* tween = _initialsTween.get()) tween->PlayForward();
}

void BrelvoxButton::HideInitials() {
    if (TweenAlpha_BX* tween = _initialsTween.get()) tween->PlayReverse();
}

void BrelvoxButton::PlayAppearAnimation() {
    if (!visible) PlayState(kAppearState);
    visible = true;
    SetTouchable(true);
}

void BrelvoxButton::PlayDisappearAnimation() {
    if (visible) {
        PlayState(kDisappearState);
        HideInitials();
    }
    visible = false;
    SetTouchable(false);
}

void BrelvoxButton::PlayState(const char* state) {
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->Play(state);
}

void BrelvoxButton::Describe(platform::TypeBuilder<BrelvoxButton>& type) {
    type.Field("_button", &BrelvoxButton::_button)
        .Field("_buttonImage", &BrelvoxButton::_buttonImage)
        .Field("_initialsText", &BrelvoxButton::_initialsText)
        .Field("_initialsTween", &BrelvoxButton::_initialsTween)
        .Method("SetTouchable", &BrelvoxButton::SetTouchable)
        .Method("ShowInitials", &BrelvoxButton::ShowInitials)
        .Method("HideInitials", &BrelvoxButton::HideInitials)
        .Method("PlayAppearAnimation", &BrelvoxButton::PlayAppearAnimation)
        .Method("PlayDisappearAnimation", &BrelvoxButton::PlayDisappearAnimation);
}

}  // namespace Orvanne::Brelvox::UI
