#include "motion/ToggleEnabled.h"

#include "platform/scene/SceneObject.h"
#include "platform/toolkit/ToolkitButton.h"

using namespace platform;

void ToggleEnabled::OnCreate() {
    auto* button = GetComponent<ToolkitButton>();
    if (button && toggleButtonIsEnable) uiButton = Ref<ToolkitButton>(*button);
    SetEnabled(enabledByDefault);
}

bool ToggleEnabled::ActsOnButton() const {
    return uiButton && toggleButtonIsEnable;
}

void ToggleEnabled::Toggle() {
    SetEnabled(ActsOnButton() ? !uiButton->isEnabled() : !sceneObject().activeSelf());
}

void ToggleEnabled::SetEnabled(bool enabled) {
    if (ActsOnButton()) {
        uiButton->SetIsEnabled(enabled);
    } else {
        sceneObject().SetActive(enabled);
    }
}

void ToggleEnabled::Describe(TypeBuilder<ToggleEnabled>& type) {
    type.Field("toggleButtonIsEnable", &ToggleEnabled::toggleButtonIsEnable)
        .Field("enabledByDefault", &ToggleEnabled::enabledByDefault)
        .Method("Toggle", &ToggleEnabled::Toggle)
        .Method("Enable", &ToggleEnabled::Enable)
        .Method("Disable", &ToggleEnabled::Disable)
        .Method("SetEnabled", &ToggleEnabled::SetEnabled);
}
