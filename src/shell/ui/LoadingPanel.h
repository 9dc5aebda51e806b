#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class WidgetGroup;
}

namespace Orvanne::Brelvox {
class TweenAlpha_BX;
}

namespace Orvanne::Brelvox::UI {

// A layer that blocks the screen (or a panel) and shows that the shell is waiting.
class LoadingPanel final : public platform::Component {
  public:
    platform::Ref<TweenAlpha_BX> showTween;
    platform::Ref<platform::WidgetGroup> canvasGroup;

    void Show();
    void Hide();

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<LoadingPanel>& type);
};

}  // namespace Orvanne::Brelvox::UI
