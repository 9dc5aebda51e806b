#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class UIImage;
class WidgetGroup;
}  // namespace platform

namespace Orvanne::Brelvox {
class TweenAlpha_BX;
}

namespace Orvanne::Brelvox::UI {

// A full-screen dark layer behind the shell's windows. While darkened it takes every touch that lands
// on it, so the game underneath gets none, and its tap reaches what scene data binds to it.
class OverlayFadeController final : public platform::Component {
  public:
    platform::Ref<TweenAlpha_BX> fadeTween;
    platform::Ref<platform::WidgetGroup> canvasGroup;
    platform::Ref<platform::UIImage> darkImage;

    void Darken();
    void Undarken();
    bool darkened() const { return darkened_; }

    static void Describe(platform::TypeBuilder<OverlayFadeController>& type);

  private:
    void SetCatches(bool catches);

    bool darkened_ = false;
};

}  // namespace Orvanne::Brelvox::UI
