#include "motion/TweenUtil.h"

#include "motion/ScrollBack.h"
#include "motion/TweenExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/UITweener.h"

using namespace platform;

void TweenUtil::OnCreate() {
    tween = Ref<UITweener>(GetComponent<UITweener>());
}

void TweenUtil::PlayReverse_ThenDisable() {
    UITweener* t = tween.get();
    if (!t) return;
    t->PlayReverse();
    StartRoutine(ReverseThenDisable());
}

Routine TweenUtil::ReverseThenDisable() {
    co_await Wait::Seconds(tween ? tween->duration : 0.f);
    for (const Ref<SceneObject>& attached : attachedObject) {
        SceneObject* object = attached.get();
        if (!object) continue;
        object->SetActive(true);
        if (auto* scale = object->GetComponent<TweenScale>())
            TweenExtensions::PlayReverse_FromBeginning(*scale);
    }
    while (sb && sb->inRoutine)
        co_await Wait::NextFrame();
    sceneObject().SetActive(false);
}

void TweenUtil::Describe(TypeBuilder<TweenUtil>& type) {
    type.Field("attachedObject", &TweenUtil::attachedObject)
        .Field("sb", &TweenUtil::sb)
        .Method("PlayReverse_ThenDisable", &TweenUtil::PlayReverse_ThenDisable);
}
