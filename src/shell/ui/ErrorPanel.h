#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class TextLabel;
class WidgetGroup;
}  // namespace platform

namespace Orvanne::Brelvox {
class TweenAlpha_BX;
}

namespace Orvanne::Brelvox::UI {

// Shows why a sign-in failed, over the sign-in form, until the player dismisses it.
class ErrorPanel final : public platform::Component {
  public:
    platform::Ref<TweenAlpha_BX> showTween;
    platform::Ref<platform::WidgetGroup> canvasGroup;
    platform::Ref<platform::TextLabel> errorLabel;

    void Show(const std::string& errorMessage);
    void Hide();

    void OnStart() override;

    static void Describe(platform::TypeBuilder<ErrorPanel>& type);
};

}  // namespace Orvanne::Brelvox::UI
