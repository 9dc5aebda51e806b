#include "game/WaitForButtonEnable.h"

#include "motion/TweenExtensions.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/UITweener.h"

using namespace platform;

float WaitForButtonEnable::TweenerSeconds() const {
    return tweener ? tweener->duration : 0.f;
}

void WaitForButtonEnable::EnableButtons() {
    StartRoutine("EnableButtons", EnableButtonsRoutine());
}

Routine WaitForButtonEnable::EnableButtonsRoutine() {
    for (const Ref<TweenScale>& tween : tweenScale)
        if (tween) tween->PlayForward();
    co_await Wait::Seconds(TweenerSeconds());
    for (const Ref<SceneObject>& object : objs) {
        if (!object) continue;
        object->SetActive(true);
        TweenExtensions::PlayReverse_FromBeginning(Ref<TweenScale>(object->GetComponent<TweenScale>()));
    }
}

void WaitForButtonEnable::ShowLinks() {
    StartRoutine("ShowLinks", ShowLinksRoutine());
}

Routine WaitForButtonEnable::ShowLinksRoutine() {
    co_await Wait::Seconds(TweenerSeconds());
    for (const Ref<TweenScale>& tween : tweenScale)
        if (tween) tween->PlayReverse();
}

void WaitForButtonEnable::Describe(TypeBuilder<WaitForButtonEnable>& type) {
    type.Field("objs", &WaitForButtonEnable::objs)
        .Field("tweenScale", &WaitForButtonEnable::tweenScale)
        .Field("tweener", &WaitForButtonEnable::tweener)
        .Method("EnableButtons", &WaitForButtonEnable::EnableButtons)
        .Method("ShowLinks", &WaitForButtonEnable::ShowLinks);
}
