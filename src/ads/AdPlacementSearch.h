#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace Orvanne::Brelvox {

// Put on a template or scene that brings ad placements (a minigame with an in-scene ad, the shell's
// full-screen pop-up): when it starts, the ad manager looks for the new placements and fetches what
// they show (after the sign-in, when one is in progress).
class AdPlacementSearch final : public platform::Component {
  public:
    void OnStart() override;

    static void Describe(platform::TypeBuilder<AdPlacementSearch>&) {}
};

}  // namespace Orvanne::Brelvox
