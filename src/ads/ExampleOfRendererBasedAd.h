#pragma once

#include "ads/DynamicAd.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class MeshRenderer;
}

namespace Orvanne::Brelvox {

// An ad shown as the picture on an object of the scene (a sign, a banner on a fence). A tap on it
// opens the shell's ad window.
class ExampleOfRendererBasedAd final : public DynamicAd {
  public:
    platform::Ref<platform::MeshRenderer> renderer;
    std::vector<platform::AssetPtr<platform::Texture>> textures;

    void OnTap();
    void AdClicked();

    void OnStart() override;
    void SetToDefaults() override;
    void SetMainTexture(platform::AssetPtr<platform::Texture> texture) override;

    static void Describe(platform::TypeBuilder<ExampleOfRendererBasedAd>& type);

  private:
    void ShowOnRenderer(const platform::AssetPtr<platform::Texture>& texture);
};

}  // namespace Orvanne::Brelvox
