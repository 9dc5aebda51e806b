#pragma once

#include "motion/UITweener_BX.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace Orvanne::Brelvox::UI {

// The panel of every shell window, prompt and pop-up: its tweener plays forward to show it and in
// reverse to hide it, and `showing` keeps the panel's logical state.
class SimplePanel final : public platform::Component {
  public:
    // The first shell tweener on its own object unless scene data names another.
    platform::Ref<UITweener_BX> showTween;
    bool showing = false;

    void SetTween();
    void Show();
    void Hide();
    void Toggle();

    void OnStart() override { SetTween(); }

    static void Describe(platform::TypeBuilder<SimplePanel>& type);
};

}  // namespace Orvanne::Brelvox::UI
