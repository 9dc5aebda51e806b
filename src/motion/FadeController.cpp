#include "motion/FadeController.h"

#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenAlpha.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "tasks/RoutineUtilities.h"
#include "tasks/Task.h"

using namespace platform;

void FadeController::OnStart() {
    tweenAlpha = Ref<TweenAlpha>(GetComponent<TweenAlpha>());
}

void FadeController::SetFadeAlpha(float alpha) {
    if (TweenAlpha* fade = tweenAlpha.get()) fade->SetValue(alpha);
}

void FadeController::CatchTouches(bool catches) {
    if (RawImage* image = GetComponent<RawImage>()) image->catchesPointerInput = catches;
}

void FadeController::StopCatchingTouchesAfter(float delay) {
    Ref<RawImage> image(GetComponent<RawImage>());
    Task::DeferredCall(engine(), delay, [image] {
        if (RawImage* fader = image.get()) fader->catchesPointerInput = false;
    });
}

void FadeController::Fading(float duration, bool forward) {
    if (TweenAlpha* fade = tweenAlpha.get()) {
        fade->duration = duration;
        fade->Play(forward);
    }
    if (TweenAlpha* title = titleTween.get()) title->PlayReverse();
}

void FadeController::SetToBlack() {
    if (TweenAlpha* fade = tweenAlpha.get()) {
        fade->duration = 0.01f;
        fade->PlayForward();
    }
}

void FadeController::FadeToBlack(float _duration) {
    CatchTouches(true);
    SetFadeAlpha(0.f);
    Fading(_duration, true);
}

void FadeController::FadeIn(float _duration) {
    if (TextLabel* title = titleText.get()) title->text.clear();
    SetFadeAlpha(1.f);
    Fading(_duration, false);
    StopCatchingTouchesAfter(0.1f);
}

void FadeController::FadeInWithTitle(float _duration, std::string title) {
    if (TextLabel* label = titleText.get()) label->text = std::move(title);
    SetFadeAlpha(1.f);
    StartRoutine(ShowTitleThenFadeIn(_duration));
}

Routine FadeController::ShowTitleThenFadeIn(float duration) {
    // Real time, so that the title shows for as long while the game is paused.
    if (TweenAlpha* title = titleTween.get()) title->ResetToBeginning();
    co_await RoutineUtilities::WaitForRealSeconds(engine().time(), 0.3f);
    if (TweenAlpha* title = titleTween.get()) title->PlayForward();
    co_await RoutineUtilities::WaitForRealSeconds(engine().time(), 1.8f);
    if (TweenAlpha* title = titleTween.get()) title->PlayReverse();
    Fading(duration, false);
    StopCatchingTouchesAfter(0.2f);
}

void FadeController::Describe(TypeBuilder<FadeController>& type) {
    type.Field("tweenAlpha", &FadeController::tweenAlpha)
        .Field("titleText", &FadeController::titleText)
        .Field("titleTween", &FadeController::titleTween)
        .Method("SetToBlack", &FadeController::SetToBlack)
        .Method("FadeToBlack", &FadeController::FadeToBlack)
        .Method("FadeIn", &FadeController::FadeIn)
        .Method("FadeInWithTitle", &FadeController::FadeInWithTitle);
}
