#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class WidgetGroup;
}

namespace Orvanne::Brelvox::UI {

// Lets a faded-out window neither catch touches nor respond: its widget group catches pointer input,
// and its controls respond, exactly while its alpha is above 0.
class AlphaSetsInteractable final : public platform::Component {
  public:
    platform::Ref<platform::WidgetGroup> canvasGroup;

    void OnStart() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<AlphaSetsInteractable>& type);
};

}  // namespace Orvanne::Brelvox::UI
