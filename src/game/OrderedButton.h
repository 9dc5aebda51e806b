#pragma once

#include "game/OrderedButtonBase.h"

// A button of a minigame whose taps must come in order: under AllAvailable_Order, `previousButton` (when
// set) must be hit first. `nextButton` is carried for scene data; nothing reads it.
class OrderedButton final : public OrderedButtonBase {
  public:
    platform::Ref<OrderedButton> previousButton;
    platform::Ref<OrderedButton> nextButton;

    static void Describe(platform::TypeBuilder<OrderedButton>& type);
};
