#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Puts the direct children of its object in a random order (their sibling order, which the layouts
// and the drawing follow).
class ShuffleChildren final : public platform::Component {
  public:
    void Shuffle();

    static void Describe(platform::TypeBuilder<ShuffleChildren>& type);
};
