#include "ads/AdsTypes.h"

#include "ads/AdPlacementSearch.h"
#include "ads/BrelvoxLayerAd.h"
#include "ads/DynamicAd.h"
#include "ads/DynamicAdManager.h"
#include "ads/DynamicPopupAd.h"
#include "ads/ExampleOfRendererBasedAd.h"
#include "ads/SiteSafetyDynamicAd.h"
#include "platform/scene/TypeRegistry.h"

void RegisterAdsTypes(platform::TypeRegistry& types) {
    using namespace Orvanne::Brelvox;
    types.Register<DynamicAdManager>("DynamicAdManager");
    types.Register<DynamicAd>("DynamicAd");
    types.Register<BrelvoxLayerAd>("BrelvoxLayerAd");
    types.Register<DynamicPopupAd>("DynamicPopupAd");
    types.Register<ExampleOfRendererBasedAd>("ExampleOfRendererBasedAd");
    types.Register<SiteSafetyDynamicAd>("SiteSafetyDynamicAd");
    types.Register<AdPlacementSearch>("AdPlacementSearch");
}
