#include "ads/DynamicPopupAd.h"

#include "platform/ui/RawImage.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/OpenURL.h"
#include "shell/ui/OverlayFadeController.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox {

namespace {

bool PanelShowing(const platform::Ref<UI::SimplePanel>& panel) {
    const UI::SimplePanel* live = panel.get();
    return live && live->showing;
}

bool BadgePopupShowing(const BrelvoxUIManager& shell) {
    const UI::BXBadgePopup* popup = shell.badgePopup.get();
    return popup && PanelShowing(popup->popupPanel);
}

}  // namespace

UI::SimplePanel* DynamicPopupAd::Panel() const {
    return GetComponent<UI::SimplePanel>();
}

bool DynamicPopupAd::IsVisible() const {
    const UI::SimplePanel* panel = Panel();
    return panel && panel->showing;
}

void DynamicPopupAd::OnStart() {
    SetToDefaults();
    if (platform::SceneObject* closer = windowCloser.get()) closer->SetActive(false);
}

void DynamicPopupAd::Update() {
    const BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine());
    if (!IsVisible() || !shell || !BadgePopupShowing(*shell)) return;
    if (platform::SceneObject* closer = windowCloser.get()) closer->SetActive(true);
}

void DynamicPopupAd::SetToDefaults() {
    DynamicAd::SetToDefaults();
    if (platform::RawImage* picture = image.get()) picture->texture = defaultMainImage;
}

void DynamicPopupAd::SetMainTexture(platform::AssetPtr<platform::Texture> texture) {
    DynamicAd::SetMainTexture(std::move(texture));
    if (platform::RawImage* picture = image.get()) picture->texture = loadedMainImage;
}

void DynamicPopupAd::ShowAd() {
    if (UI::SimplePanel* panel = Panel()) panel->Show();
}

void DynamicPopupAd::HideAd() {
    if (UI::SimplePanel* panel = Panel()) panel->Hide();
    if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine())) {
        const bool windowOpen = BadgePopupShowing(*shell) || PanelShowing(shell->mainMenuPanel) ||
                                PanelShowing(shell->signInPanel);
        if (!windowOpen) {
            if (UI::OverlayFadeController* fade = shell->overlayFade.get()) fade->Undarken();
        }
    }
    if (platform::SceneObject* closer = windowCloser.get()) closer->SetActive(false);
}

// The sponsor link opens only when it is an http or https link (the link opener refuses the rest).
void DynamicPopupAd::Visit_OnClick() {
    OpenURL* link = openUrl.get();
    if (!link) return;
    link->URL = loadedSponsorURL;
    link->pageTitle = TextShown();
    link->Launch();
}

void DynamicPopupAd::Describe(platform::TypeBuilder<DynamicPopupAd>& type) {
    type.Base<DynamicAd>()
        .Field("image", &DynamicPopupAd::image)
        .Field("openUrl", &DynamicPopupAd::openUrl)
        .Field("windowCloser", &DynamicPopupAd::windowCloser)
        .Method("ShowAd", &DynamicPopupAd::ShowAd)
        .Method("HideAd", &DynamicPopupAd::HideAd)
        .Method("Visit_OnClick", &DynamicPopupAd::Visit_OnClick);
}

}  // namespace Orvanne::Brelvox
