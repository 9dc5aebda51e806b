#include "ads/AdPlacementSearch.h"

#include "ads/DynamicAdManager.h"

namespace Orvanne::Brelvox {

void AdPlacementSearch::OnStart() {
    DynamicAdManager* manager = DynamicAdManager::Instance(engine());
    if (!manager) return;
    manager->SearchForAds();
    manager->UpdateAdData(false);
}

}  // namespace Orvanne::Brelvox
