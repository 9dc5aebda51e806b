#include "motion/DisableWhileInvisible.h"

#include "platform/ui/WidgetGroup.h"

using namespace platform;

void DisableWhileInvisible::OnStart() {
    mCanvas = Ref<WidgetGroup>(GetComponent<WidgetGroup>());
}

void DisableWhileInvisible::Update() {
    WidgetGroup* group = mCanvas.get();
    if (!group) return;
    const bool visible = group->alpha >= alphaCutoff;
    group->interactable = visible;
    group->catchesPointerInput = visible;
}

void DisableWhileInvisible::Describe(TypeBuilder<DisableWhileInvisible>& type) {
    type.Field("alphaCutoff", &DisableWhileInvisible::alphaCutoff);
}
