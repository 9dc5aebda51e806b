#include "motion/DisableWhileTweening.h"

#include "platform/toolkit/UITweener.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/WidgetGroup.h"

using namespace platform;

void DisableWhileTweening::OnStart() {
    mButton = Ref<UIButton>(GetComponent<UIButton>());
    mCanvas = Ref<WidgetGroup>(GetComponent<WidgetGroup>());
}

void DisableWhileTweening::Update() {
    const bool tweening = tweener && tweener->isActiveAndEnabled();
    if (UIButton* button = mButton.get()) {
        button->interactable = !tweening;
    } else if (WidgetGroup* group = mCanvas.get()) {
        group->interactable = !tweening;
    }
}

void DisableWhileTweening::Describe(TypeBuilder<DisableWhileTweening>& type) {
    type.Field("tweener", &DisableWhileTweening::tweener);
}
