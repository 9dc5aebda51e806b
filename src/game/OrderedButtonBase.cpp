#include "game/OrderedButtonBase.h"

#include "platform/toolkit/UITweener.h"

using namespace platform;

void OrderedButtonBase::Show() {
    if (UITweener* tween = showTween.get()) {
        tween->PlayForward();
    } else {
        sceneObject().SetActive(true);
    }
}

void OrderedButtonBase::Hide() {
    if (UITweener* tween = showTween.get()) {
        tween->PlayReverse();
    } else {
        sceneObject().SetActive(false);
    }
}

void OrderedButtonBase::OnCreate() {
    showTween = Ref<UITweener>(GetComponent<UITweener>());
}

void OrderedButtonBase::OnStart() {
    if (alwaysAvailable) {
        Show();
    } else {
        Hide();
    }
}

void OrderedButtonBase::Describe(TypeBuilder<OrderedButtonBase>& type) {
    type.Field("hit", &OrderedButtonBase::hit)
        .Field("failOnPress", &OrderedButtonBase::failOnPress)
        .Field("failOnSubmit", &OrderedButtonBase::failOnSubmit)
        .Field("hideOnHit", &OrderedButtonBase::hideOnHit)
        .Field("alwaysAvailable", &OrderedButtonBase::alwaysAvailable)
        .Field("buttonNumber", &OrderedButtonBase::buttonNumber)
        .Method("Show", &OrderedButtonBase::Show)
        .Method("Hide", &OrderedButtonBase::Hide);
}
