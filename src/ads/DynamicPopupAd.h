#pragma once

#include "ads/DynamicAd.h"
#include "platform/scene/Ref.h"

namespace platform {
class RawImage;
}

namespace Orvanne::Brelvox {

class OpenURL;

namespace UI {
class SimplePanel;
}

// A full-screen ad pop-up; the SimplePanel on its own object shows and hides it.
class DynamicPopupAd final : public DynamicAd {
  public:
    platform::Ref<platform::RawImage> image;
    platform::Ref<OpenURL> openUrl;
    // A close control, shown once a badge pop-up covers the ad.
    platform::Ref<platform::SceneObject> windowCloser;

    bool IsVisible() const;
    void ShowAd();
    void HideAd();
    void Visit_OnClick();

    void OnStart() override;
    void Update() override;
    void SetToDefaults() override;
    void SetMainTexture(platform::AssetPtr<platform::Texture> texture) override;

    static void Describe(platform::TypeBuilder<DynamicPopupAd>& type);

  private:
    UI::SimplePanel* Panel() const;
};

}  // namespace Orvanne::Brelvox
