#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/toolkit/PointerHandler.h"

namespace platform {
class UIButton;
}

// Keeps a button from being pressed twice in quick succession: a click on its object (the toolkit's
// click notification) makes the button on it unresponsive for `delay` seconds of game time.
class DelayButtonReinteraction final : public platform::Component, public platform::PointerHandler {
  public:
    float delay = 1.f;
    float timer = 0.f;
    bool delaying = false;

    void OnClick() override;
    void OnStart() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<DelayButtonReinteraction>& type);

  private:
    platform::Ref<platform::UIButton> mBut;
};
