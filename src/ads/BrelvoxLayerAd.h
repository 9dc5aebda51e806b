#pragma once

#include "ads/DynamicAd.h"
#include "platform/scene/Ref.h"

namespace platform {
class RawImage;
class UIImage;
}  // namespace platform

namespace Orvanne::Brelvox {

class TweenAlpha_BX;

namespace UI {
class SimplePanel;
}

// A main-menu ad tray that slides open from the screen's edge. It stays closed while it has no
// picture; its arrow points the way it will move, and a small icon calls for attention while it is
// closed.
class BrelvoxLayerAd final : public DynamicAd {
  public:
    platform::Ref<UI::SimplePanel> panel;
    platform::Ref<platform::RawImage> image;
    platform::Ref<platform::UIImage> arrowImage;
    platform::Ref<TweenAlpha_BX> notificationIcon;

    void TrayButton_OnTap();
    void OpenAd();
    void CloseAd();
    void HideAd();
    // Opens the sponsor's link (only an http or https one).
    void OnTap();

    void OnStart() override;
    void SetToDefaults() override;
    void SetMainTexture(platform::AssetPtr<platform::Texture> texture) override;

    static void Describe(platform::TypeBuilder<BrelvoxLayerAd>& type);

  private:
    void PointArrow(float x);
};

}  // namespace Orvanne::Brelvox
