#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class UIButton;
class UITweener;
class WidgetGroup;
}  // namespace platform

// Keeps a control from being pressed while `tweener` runs: every frame the button on its object (or,
// without one, its widget group) is interactable only while the tweener is not running.
class DisableWhileTweening final : public platform::Component {
  public:
    platform::Ref<platform::UITweener> tweener;

    void OnStart() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<DisableWhileTweening>& type);

  private:
    platform::Ref<platform::UIButton> mButton;
    platform::Ref<platform::WidgetGroup> mCanvas;
};
