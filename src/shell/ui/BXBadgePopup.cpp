#include "shell/ui/BXBadgePopup.h"

#include "account/Badge.h"
#include "account/BadgeController.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox::UI {

void BXBadgePopup::ShowBadge(const std::shared_ptr<Badge>& newBadge, bool offline) {
    currentBadge = newBadge;
    if (newBadge) {
        ShowImage(*newBadge);
        const OBXLocalizationManager* texts = OBXLocalizationManager::statics(engine()).instance.get();
        const bool spanish = texts && texts->GameLanguage() == Language::SPANISH;
        if (platform::TextLabel* title = badgeTitleLabel.get())
            title->text = spanish ? newBadge->title_sp : newBadge->title;
        if (platform::TextLabel* description = badgeDescLabel.get())
            description->text = spanish ? newBadge->desc_sp : newBadge->desc;
    }
    lastBadgeWasOfflineMode = offline;
    if (SimplePanel* panel = popupPanel.get()) panel->Show();
}

void BXBadgePopup::ShowImage(const Badge& badge) {
    platform::UIImage* image = badgeImage.get();
    if (!image) return;
    // An image that failed to load leaves the picture out instead of an empty frame.
    image->SetEnabled(badge.image != nullptr);
    image->sprite = badge.image ? platform::Sprite::Whole(badge.image->path(), badge.image) : nullptr;
}

void BXBadgePopup::ContinueButton_OnTap() {
    if (!lastBadgeWasOfflineMode) {
        BadgeController::ConfirmedViewedBadge(engine(), currentBadge);
        currentBadge.reset();
    }
    if (BrelvoxUIManager* manager = BXManager.get()) manager->BadgePopupContinueButton_OnTap();
}

void BXBadgePopup::Hide() {
    if (SimplePanel* panel = popupPanel.get()) panel->Hide();
}

void BXBadgePopup::Describe(platform::TypeBuilder<BXBadgePopup>& type) {
    type.Field("BXManager", &BXBadgePopup::BXManager)
        .Field("popupPanel", &BXBadgePopup::popupPanel)
        .Field("badgeImage", &BXBadgePopup::badgeImage)
        .Field("badgeTitleLabel", &BXBadgePopup::badgeTitleLabel)
        .Field("badgeDescLabel", &BXBadgePopup::badgeDescLabel)
        .Method("ContinueButton_OnTap", &BXBadgePopup::ContinueButton_OnTap)
        .Method("Hide", &BXBadgePopup::Hide);
}

}  // namespace Orvanne::Brelvox::UI
