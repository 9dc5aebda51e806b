#include "motion/DelayButtonReinteraction.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UIButton.h"

using namespace platform;

void DelayButtonReinteraction::OnStart() {
    mBut = Ref<UIButton>(GetComponent<UIButton>());
}

void DelayButtonReinteraction::OnClick() {
    if (UIButton* button = mBut.get()) button->interactable = false;
    timer = 0.f;
    delaying = true;
}

void DelayButtonReinteraction::Update() {
    if (!delaying) return;
    timer += engine().time().deltaTime();
    if (timer >= delay) {
        if (UIButton* button = mBut.get()) button->interactable = true;
        delaying = false;
    }
}

void DelayButtonReinteraction::Describe(TypeBuilder<DelayButtonReinteraction>& type) {
    type.Field("delay", &DelayButtonReinteraction::delay)
        .Field("timer", &DelayButtonReinteraction::timer)
        .Field("delaying", &DelayButtonReinteraction::delaying);
}
