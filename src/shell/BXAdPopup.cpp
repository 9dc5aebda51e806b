/*
 * Fills an advertisement popup with a picture, a text and a link, and shows or hides its panel.
 * ShowAd goes through Set, then opens the panel and darkens the shell's overlay; a click launches
 * whatever link was set last. Unset references are skipped.
 */
#include "shell/BXAdPopup.h"

#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/OpenURL.h"
#include "shell/ui/OverlayFadeController.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox {

// Changes the content only, so it can be called whether or not the panel is open.
void BXAdPopup::Set(const platform::AssetPtr<platform::Texture>& texture, const std::string& text,
                    const std::string& _url) {
    if (platform::RawImage* image = zoomImage.get()) image->texture = texture;
    if (platform::TextLabel* label = descLabel.get()) label->text = text;
    if (OpenURL* link = openURL.get()) link->URL = _url;
}

void BXAdPopup::ShowAd(const platform::AssetPtr<platform::Texture>& texture, const std::string& text,
                       const std::string& _url) {
    // The content goes in before the panel opens, so the previous advertisement is not shown
    // first.
    Set(texture, text, _url);
    if (UI::SimplePanel* panel = popupPanel.get()) panel->Show();
    // The overlay belongs to the shell; without a shell or a fade the popup still opens, just
    // without darkening.
    if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine())) {
        if (UI::OverlayFadeController* fade = shell->overlayFade.get()) fade->Darken();
    }
}

void BXAdPopup::Hide() {
    if (UI::SimplePanel* panel = popupPanel.get()) panel->Hide();
}

bool BXAdPopup::IsShowing() const {
    const UI::SimplePanel* panel = popupPanel.get();
    // The panel itself holds the state, and a popup without a panel counts as not showing.
    return panel && panel->showing;
}

void BXAdPopup::VisitLink_OnClick() {
    if (OpenURL* link = openURL.get()) link->Launch();
}

void BXAdPopup::Describe(platform::TypeBuilder<BXAdPopup>& type) {
    type.Field("popupPanel", &BXAdPopup::popupPanel)
        .Field("zoomImage", &BXAdPopup::zoomImage)
        .Field("descLabel", &BXAdPopup::descLabel)
        .Field("openURL", &BXAdPopup::openURL)
        .Method("Hide", &BXAdPopup::Hide)
        .Method("VisitLink_OnClick", &BXAdPopup::VisitLink_OnClick);
}

}  // namespace Orvanne::Brelvox
