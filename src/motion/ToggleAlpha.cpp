#include "motion/ToggleAlpha.h"

#include "platform/toolkit/ToolkitPanel.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/toolkit/ToolkitWidget.h"

using namespace platform;

void ToggleAlpha::OnCreate() {
    widget = Ref<ToolkitWidget>(GetComponent<ToolkitWidget>());
    panel = Ref<ToolkitPanel>(GetComponent<ToolkitPanel>());
    sprite = Ref<ToolkitSprite>(GetComponent<ToolkitSprite>());
    if (HasTarget()) visible = Alpha() != 0.f;
}

bool ToggleAlpha::HasTarget() const {
    return widget || panel || sprite;
}

float ToggleAlpha::Alpha() const {
    if (widget) return widget->alpha();
    if (panel) return panel->alpha;
    if (sprite) return sprite->alpha();
    return 0.f;
}

void ToggleAlpha::SetAlpha(float alpha) {
    if (widget) {
        widget->SetAlpha(alpha);
    } else if (panel) {
        panel->alpha = alpha;
    } else if (sprite) {
        sprite->SetAlpha(alpha);
    }
}

void ToggleAlpha::Enable() {
    if (!HasTarget()) return;
    visible = true;
    SetAlpha(1.f);
}

void ToggleAlpha::Disable() {
    if (!HasTarget()) return;
    visible = false;
    SetAlpha(0.f);
}

void ToggleAlpha::EnableToValue() {
    if (!HasTarget()) return;
    visible = true;
    SetAlpha(setTo);
}

void ToggleAlpha::Toggle() {
    if (!HasTarget()) return;
    visible = Alpha() != 0.f;
    SetAlpha(visible ? 1.f : 0.f);
}

void ToggleAlpha::ToggleToValue() {
    if (!HasTarget()) return;
    visible = Alpha() != 0.f;
    SetAlpha(visible ? setTo : 0.f);
}

void ToggleAlpha::Describe(TypeBuilder<ToggleAlpha>& type) {
    type.Field("setTo", &ToggleAlpha::setTo)
        .Field("visible", &ToggleAlpha::visible)
        .Method("Enable", &ToggleAlpha::Enable)
        .Method("Disable", &ToggleAlpha::Disable)
        .Method("EnableToValue", &ToggleAlpha::EnableToValue)
        .Method("Toggle", &ToggleAlpha::Toggle)
        .Method("ToggleToValue", &ToggleAlpha::ToggleToValue);
}
