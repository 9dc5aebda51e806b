#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Switches its own object on, off, or over, from controls bound in scene data.
class SetActive final : public platform::Component {
  public:
    void True();
    void False();
    void Toggle();

    static void Describe(platform::TypeBuilder<SetActive>& type);
};
