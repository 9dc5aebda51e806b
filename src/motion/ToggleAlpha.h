#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class ToolkitPanel;
class ToolkitSprite;
class ToolkitWidget;
}  // namespace platform

// Shows and hides the first of its object's toolkit widget, panel or sprite by its alpha. Toggling
// snaps a visible target to full (or `setTo`) and leaves a hidden one hidden.
class ToggleAlpha final : public platform::Component {
  public:
    float setTo = 1.f;
    bool visible = false;

    void Enable();
    void Disable();
    void EnableToValue();
    void Toggle();
    void ToggleToValue();

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<ToggleAlpha>& type);

  private:
    bool HasTarget() const;
    float Alpha() const;
    void SetAlpha(float alpha);

    platform::Ref<platform::ToolkitWidget> widget;
    platform::Ref<platform::ToolkitPanel> panel;
    platform::Ref<platform::ToolkitSprite> sprite;
};
