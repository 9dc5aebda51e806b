#include "ads/BrelvoxLayerAd.h"

#include "motion/TweenAlpha_BX.h"
#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/system/LinkOpener.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIImage.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox {

void BrelvoxLayerAd::OnStart() {
    SetToDefaults();
    if (!defaultMainImage) HideAd();
    panel = platform::Ref<UI::SimplePanel>(GetComponent<UI::SimplePanel>());
}

void BrelvoxLayerAd::SetToDefaults() {
    DynamicAd::SetToDefaults();
    if (platform::RawImage* picture = image.get()) picture->texture = defaultMainImage;
}

void BrelvoxLayerAd::SetMainTexture(platform::AssetPtr<platform::Texture> texture) {
    DynamicAd::SetMainTexture(texture);
    if (platform::RawImage* picture = image.get()) picture->texture = std::move(texture);
}

void BrelvoxLayerAd::TrayButton_OnTap() {
    const UI::SimplePanel* tray = panel.get();
    if (tray && tray->showing) {
        CloseAd();
    } else {
        OpenAd();
    }
}

void BrelvoxLayerAd::OpenAd() {
    if (!loadedMainImage) return;
    sceneObject().SetActive(true);
    PointArrow(1.f);
    TweenExtensions::PlayReverse_FromBeginning(notificationIcon);
    if (UI::SimplePanel* tray = panel.get()) tray->Show();
}

void BrelvoxLayerAd::CloseAd() {
    PointArrow(-1.f);
    if (TweenAlpha_BX* icon = notificationIcon.get()) icon->PlayForward();
    if (UI::SimplePanel* tray = panel.get()) tray->Hide();
}

void BrelvoxLayerAd::HideAd() {
    sceneObject().SetActive(false);
}

void BrelvoxLayerAd::OnTap() {
    engine().Service<platform::LinkOpener>().OpenURL(loadedSponsorURL);
}

void BrelvoxLayerAd::PointArrow(float x) {
    if (platform::UIImage* arrow = arrowImage.get()) arrow->transform().SetLocalScale({x, 1.f, 1.f});
}

void BrelvoxLayerAd::Describe(platform::TypeBuilder<BrelvoxLayerAd>& type) {
    type.Base<DynamicAd>()
        .Field("image", &BrelvoxLayerAd::image)
        .Field("arrowImage", &BrelvoxLayerAd::arrowImage)
        .Field("notificationIcon", &BrelvoxLayerAd::notificationIcon)
        .Method("TrayButton_OnTap", &BrelvoxLayerAd::TrayButton_OnTap)
        .Method("OpenAd", &BrelvoxLayerAd::OpenAd)
        .Method("CloseAd", &BrelvoxLayerAd::CloseAd)
        .Method("HideAd", &BrelvoxLayerAd::HideAd)
        .Method("OnTap", &BrelvoxLayerAd::OnTap);
}

}  // namespace Orvanne::Brelvox
