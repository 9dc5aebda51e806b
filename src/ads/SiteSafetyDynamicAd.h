#pragma once

#include "ads/DynamicAd.h"

namespace Orvanne::Brelvox {

// An in-scene placement that shows nothing by itself: the scene's own control opens its ad through
// OnInteract.
class SiteSafetyDynamicAd final : public DynamicAd {
  public:
    static void Describe(platform::TypeBuilder<SiteSafetyDynamicAd>& type) { type.Base<DynamicAd>(); }
};

}  // namespace Orvanne::Brelvox
