#include "ads/AdPlacementSearch.h"

#include "ads/DynamicAdManager.h"
#include "net/WebComms.h"

namespace Orvanne::Brelvox {

void AdPlacementSearch::OnStart() {
    DynamicAdManager* manager = DynamicAdManager::Instance(engine());
    if (!manager) return;
    manager->SearchForAds();
    // During a sign-in the profile answer fetches every id, those found here too.
    if (!Net::WebComms::statics(engine()).loggingIn) manager->UpdateAdData(false);
}

}  // namespace Orvanne::Brelvox
