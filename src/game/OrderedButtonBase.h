#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class UITweener;
}

// A tap target of an ordered-taps minigame; its scene object also carries a UI button. It is tapped once
// (`hit`); a button with `failOnPress` loses the minigame. It comes and goes through the toolkit tweener
// on its own object (forward shows it), or by its active flag when there is none.
//
// Scene data: `failOnPress`, `failOnSubmit`, `hideOnHit`, `alwaysAvailable`, `buttonNumber`.
class OrderedButtonBase : public platform::Component {
  public:
    bool hit = false;
    bool failOnPress = false;
    bool failOnSubmit = false;
    bool hideOnHit = false;
    bool alwaysAvailable = false;
    int buttonNumber = 0;
    platform::Ref<platform::UITweener> showTween;

    void Show();
    void Hide();

    void OnCreate() override;
    void OnStart() override;

    static void Describe(platform::TypeBuilder<OrderedButtonBase>& type);
};
