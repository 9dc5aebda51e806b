#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class ToolkitButton;
}

// Switches its object's toolkit button on and off (with `toggleButtonIsEnable`), or else the object
// itself; on creation it applies `enabledByDefault`. Its SetEnabled is that switch: the component's own
// enabled flag stays Component::SetEnabled.
class ToggleEnabled final : public platform::Component {
  public:
    bool toggleButtonIsEnable = true;
    bool enabledByDefault = true;

    void Toggle();
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void SetEnabled(bool enabled);

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<ToggleEnabled>& type);

  private:
    bool ActsOnButton() const;

    platform::Ref<platform::ToolkitButton> uiButton;
};
