#include "game/EndPanelJazz.h"

#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"

using namespace platform;

void EndPanelJazz::Show(bool win) {
    StartRoutine("ShowRoutine", ShowRoutine(win));
    engine().log().Message("This gets shown");
}

Routine EndPanelJazz::ShowRoutine(bool win) {
    co_await Wait::Seconds(0.25f);
    if (TweenPosition* phone = phonePopup.get()) {
        phone->sceneObject().SetActive(true);
        TweenExtensions::PlayForward_FromBeginning(*phone);
    }
    if (win) {
        for (const auto* tween : {&letterScale, &scoreScale, &starScale})
            TweenExtensions::PlayForward_FromBeginning(*tween);
    } else {
        for (const auto* tween : {&score2Tween, &crossesTween})
            TweenExtensions::PlayForward_FromBeginning(*tween);
    }
    TweenExtensions::PlayForward_FromBeginning(btn);
}

void EndPanelJazz::Hide(bool win) {
    if (phonePopup) phonePopup->PlayReverse();
    if (win) {
        for (const auto* tween : {&letterScale, &scoreScale, &starScale})
            if (*tween) (*tween)->PlayReverse();
    } else {
        for (const auto* tween : {&score2Tween, &crossesTween})
            if (*tween) (*tween)->PlayReverse();
    }
    StartRoutine("PutPhoneAway", PutPhoneAway());
    if (btn) btn->PlayReverse();
    engine().log().Message("This gets hid");
}

Routine EndPanelJazz::PutPhoneAway() {
    co_await Wait::Seconds(phonePopup ? phonePopup->duration : 0.f);
    if (phonePopup) phonePopup->sceneObject().SetActive(false);
}

void EndPanelJazz::Describe(TypeBuilder<EndPanelJazz>& type) {
    type.Field("letterScale", &EndPanelJazz::letterScale)
        .Field("scoreScale", &EndPanelJazz::scoreScale)
        .Field("starScale", &EndPanelJazz::starScale)
        .Field("phonePopup", &EndPanelJazz::phonePopup)
        .Field("score2Tween", &EndPanelJazz::score2Tween)
        .Field("crossesTween", &EndPanelJazz::crossesTween)
        .Field("btn", &EndPanelJazz::btn)
        .Method("Show", &EndPanelJazz::Show)
        .Method("Hide", &EndPanelJazz::Hide);
}
