#include "ads/ExampleOfRendererBasedAd.h"

#include "ads/DynamicAdManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"

namespace Orvanne::Brelvox {

void ExampleOfRendererBasedAd::OnStart() {
    renderer = platform::Ref<platform::MeshRenderer>(GetComponent<platform::MeshRenderer>());
    SetToDefaults();
}

void ExampleOfRendererBasedAd::SetToDefaults() {
    DynamicAd::SetToDefaults();
    ShowOnRenderer(defaultMainImage);
}

void ExampleOfRendererBasedAd::SetMainTexture(platform::AssetPtr<platform::Texture> texture) {
    DynamicAd::SetMainTexture(texture);
    ShowOnRenderer(texture);
}

void ExampleOfRendererBasedAd::ShowOnRenderer(const platform::AssetPtr<platform::Texture>& texture) {
    if (platform::MeshRenderer* shown = renderer.get()) shown->material().mainTexture = texture;
}

void ExampleOfRendererBasedAd::OnTap() {
    AdClicked();
}

void ExampleOfRendererBasedAd::AdClicked() {
    engine().log().Message("CLick");
    if (DynamicAdManager* manager = DynamicAdManager::Instance(engine())) manager->ShowAdWindow(*this);
}

void ExampleOfRendererBasedAd::Describe(platform::TypeBuilder<ExampleOfRendererBasedAd>& type) {
    type.Base<DynamicAd>()
        .Field("textures", &ExampleOfRendererBasedAd::textures)
        .Method("OnTap", &ExampleOfRendererBasedAd::OnTap)
        .Method("AdClicked", &ExampleOfRendererBasedAd::AdClicked);
}

}  // namespace Orvanne::Brelvox
