#include "shell/ui/AlphaSetsInteractable.h"

#include "platform/ui/WidgetGroup.h"

namespace Orvanne::Brelvox::UI {

void AlphaSetsInteractable::OnStart() {
    canvasGroup = platform::Ref<platform::WidgetGroup>(GetComponent<platform::WidgetGroup>());
}

void AlphaSetsInteractable::Update() {
    platform::WidgetGroup* group = canvasGroup.get();
    if (!group) return;
    const bool visible = group->alpha > 0.f;
    group->catchesPointerInput = visible;
    group->interactable = visible;
}

void AlphaSetsInteractable::Describe(platform::TypeBuilder<AlphaSetsInteractable>&) {}

}  // namespace Orvanne::Brelvox::UI
