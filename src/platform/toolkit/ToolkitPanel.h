#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"

namespace platform {

// A toolkit container whose alpha multiplies down to every toolkit widget below it.
class ToolkitPanel final : public Component, public UiElement {
  public:
    float alpha = 1.f;

    void EnterScope(UiScope& scope) const override;

    static void Describe(TypeBuilder<ToolkitPanel>& type);
};

}  // namespace platform
