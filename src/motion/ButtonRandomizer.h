#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Shows a random half of the ordered buttons below its object: each direct child whose ordered button
// does not fail on submit becomes active with a chance of one half. Other children keep their state.
class ButtonRandomizer final : public platform::Component {
  public:
    void Randomize();

    static void Describe(platform::TypeBuilder<ButtonRandomizer>& type);
};
