/*
 * Opens and closes what the shell lays over the game, using two darkeners. Prompts, badges and
 * location windows darken overlayFade, while the certificate box darkens windowFade, so that it
 * can close without lighting up what lies beneath. CloseOverlay clears both layers; HideWindows
 * leaves the sign-in form, the menu, the banner and overlayFade alone. The flag shownBronzeBadge
 * links the offline badge to the darkener: a tap beside that badge leads to the sign-in prompt
 * instead of closing everything.
 */
#include "account/Badge.h"
#include "account/BadgeController.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "localization/OBXLocalizedText.h"
#include "net/DeploymentSettings.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/system/LinkOpener.h"
#include "platform/ui/TextLabel.h"
#include "shell/BXAdPopup.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ShellAdCalls.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/BXMessageBanner.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/OverlayFadeController.h"
#include "shell/ui/SimplePanel.h"

// The shell's prompts, windows, certificate e-mail, badge display and the two ways to close them.
namespace Orvanne::Brelvox {

using Net::WebComms;

// ----- Prompts -----

void BrelvoxUIManager::NagUserToSignUp() {
    // The flag limits this call to one prompt per manager. A direct ShowSignInPrompt neither
    // checks nor sets it.
    if (WebComms::LoggedIn(engine()) || sawSignInPromptThisSession) return;
    ShowSignInPrompt();
    sawSignInPromptThisSession = true;
}

void BrelvoxUIManager::ShowSignInPrompt() {
    // Once the prompt is up, a tap on the darkener should close it; with the flag still set,
    // Darkener_OnTap would open the prompt again.
    shownBronzeBadge = false;
    Darken(overlayFade);
    Show(signInPromptPopup);
}

void BrelvoxUIManager::HideSignInPrompt() {
    Undarken(overlayFade);
    Hide(signInPromptPopup);
}

void BrelvoxUIManager::ShowLockedWarningPrompt() {
    // Reset for the same reason as in ShowSignInPrompt: a tap beside this warning has to close it.
    shownBronzeBadge = false;
    Darken(overlayFade);
    Show(gameLockedWarningPopup);
}

void BrelvoxUIManager::HideLockedWarningPrompt() {
    Undarken(overlayFade);
    Hide(gameLockedWarningPopup);
}

// Both prompt buttons lead to the sign-in form; this one adds the signed-out banner.
void BrelvoxUIManager::SignInPrompt_SignInButton_OnTap() {
    SignInPrompt_CreateAccountButton_OnTap();
    ShowSignedOutBanner();
}

// The overlay stays dark: the sign-in form takes the prompt's place.
void BrelvoxUIManager::SignInPrompt_CreateAccountButton_OnTap() {
    Hide(signInPromptPopup);
    Hide(gameLockedWarningPopup);
    Show(signInPanel);
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->PlayAppearAnimation();
}

// ----- Links to the profile site -----

// The links leave the access token out: a token in an address would stay in the browser's history.
void BrelvoxUIManager::ProfileButton_OnTap() {
    OpenProfileSite(profileWebLink + profileQueryString);
}

// For a site S and a gameID "abc" the address is S/profile/?browser=plugin&game=orvannegames.abc.
void BrelvoxUIManager::BadgeButton_OnTap() {
    OpenProfileSite(profileWebLink + badgeQueryString);
}

void BrelvoxUIManager::ArcadeButton_OnTap() {}

void BrelvoxUIManager::SignInPanel_CreateAccountButton_OnTap() {
    OpenProfileSite(createAccountWebLink);
}

void BrelvoxUIManager::ForgotPasswordButton_OnTap() {
    OpenProfileSite(changePasswordWebLink);
}

void BrelvoxUIManager::OpenProfileSite(const std::string& link) {
    // The link cannot show that the site is missing, because OnCreate builds "/profile/" and the
    // like from an empty site too.
    if (engine().Service<Net::DeploymentSettings>().profileSite.empty()) {
        engine().log().Message("No profile site is set: the link is not opened");
        return;
    }
    engine().Service<platform::LinkOpener>().OpenURL(link);
}

// ----- The certificate e-mail -----

void BrelvoxUIManager::ShowEmailCertificateChickenbox() {
    Darken(windowFade);
    SetEmail();
    Show(emailCertificateChickenbox);
}

// EmailSentSuccessfully sets its own key on a different label, so this one always asks for
// "Email1". A missing label or text component leaves the box as it is.
void BrelvoxUIManager::SetEmail() {
    if (platform::TextLabel* label = emailCertificateChickenboxMessage.get()) {
        if (auto* text = label->GetComponent<OBXLocalizedText>()) text->SetKey("Email1");
    }
}

void BrelvoxUIManager::HideEmailCertificateChickenbox() {
    Undarken(windowFade);
    Hide(emailCertificateChickenbox);
}

// The box closes without waiting for the answer, which arrives in EmailSentSuccessfully or
// EmailFailed. A missing address or first name is sent as empty text.
void BrelvoxUIManager::SendEmailCertificateButton_OnClick() {
    const CurrentVexler::Statics& player = CurrentVexler::statics(engine());
    WebComms::SendCertificateEmail(engine(), player.emailAddr.value_or(""), player.firstName.value_or(""),
                                   CurrentVexler::GetVxid(engine()));
    HideEmailCertificateChickenbox();
}

void BrelvoxUIManager::SendEmailCertificateButtonAll_OnClick() {
    const CurrentVexler::Statics& player = CurrentVexler::statics(engine());
    WebComms::SendCertificateEmailAll(engine(), player.emailAddr.value_or(""), player.firstName.value_or(""),
                                      CurrentVexler::GetVxid(engine()));
    HideEmailCertificateChickenbox();
}

void BrelvoxUIManager::EmailSentSuccessfully() {
    // Both marks are set on every answer, because the notice is reused and may still carry the
    // mark of the last one.
    if (platform::SceneObject* success = emailSuccessObject.get()) success->SetActive(true);
    if (platform::SceneObject* fail = emailFailObject.get()) fail->SetActive(false);
    if (platform::TextLabel* label = emailCertificateNotificationMessage.get()) {
        if (auto* text = label->GetComponent<OBXLocalizedText>()) text->SetKey("Email2");
    }
    Show(emailCertificateNotification);
    // The box is usually closed by the send button already; this covers one that was opened again
    // before the answer came. The notice itself stays up until CloseOverlay or HideWindows.
    HideEmailCertificateChickenbox();
}

// The notice's message is left as it was; the failure mark says what happened.
void BrelvoxUIManager::EmailFailed() {
    if (platform::SceneObject* success = emailSuccessObject.get()) success->SetActive(false);
    if (platform::SceneObject* fail = emailFailObject.get()) fail->SetActive(true);
    Show(emailCertificateNotification);
    HideEmailCertificateChickenbox();
}

// ----- Location windows -----

void BrelvoxUIManager::ShowLocationPermissionWindow() {
    Darken(overlayFade);
    Show(locationPermissionWindow);
}

void BrelvoxUIManager::LocationPermissionAllow_OnTap() {
    CloseOverlay();
}

void BrelvoxUIManager::LocationPermissionDeny_OnTap() {
    CloseOverlay();
}

void BrelvoxUIManager::ShowLocationServicesOffWindow() {
    Darken(overlayFade);
    Show(locationServicesOffWindow);
}

// Closes everything on the overlay, not just this window.
void BrelvoxUIManager::HideLocationServicesOffWindow() {
    CloseOverlay();
}

// ----- Darkeners and closing -----

void BrelvoxUIManager::Darkener_OnTap() {
    if (!shownBronzeBadge) return CloseOverlay();
    if (UI::BXBadgePopup* popup = badgePopup.get()) popup->Hide();
    ShowSignInPrompt();
    shownBronzeBadge = false;
}

void BrelvoxUIManager::WindowDarkener_OnTap() {
    HideWindows();
}

// Panels that are not open are hidden as well, so callers need not know what is showing. A new
// window on either layer has to be added here, or it would stay up over an undarkened game.
void BrelvoxUIManager::CloseOverlay() {
    Hide(signInPromptPopup);
    Hide(gameLockedWarningPopup);
    if (UI::BXBadgePopup* popup = badgePopup.get()) popup->Hide();
    Hide(signInPanel);
    Hide(mainMenuPanel);
    if (UI::BXMessageBanner* banner = messageBanner.get()) banner->Hide();
    if (BXAdPopup* popup = dynamicAdPopup.get()) popup->Hide();
    Hide(locationPermissionWindow);
    Hide(locationServicesOffWindow);
    Hide(emailCertificateChickenbox);
    Hide(emailCertificateNotification);
    // Outside the main scene the button leaves together with the overlay; in the main scene it
    // stays.
    if (!inMainScene) {
        if (UI::BrelvoxButton* button = brelvoxButton.get()) button->PlayDisappearAnimation();
    }
    if (ShellAdCalls* ads = platform::UpwardCalls::To<ShellAdCalls>(engine())) ads->CloseFullscreenAds();
    // Some windows, such as the ad pop-up, do not undarken when hidden, so both fades are released
    // here.
    Undarken(overlayFade);
    Undarken(windowFade);
}

// Clears the upper layer and undarkens windowFade alone, so a sign-in form or menu underneath
// stays open on its dark overlay.
void BrelvoxUIManager::HideWindows() {
    Hide(signInPromptPopup);
    Hide(gameLockedWarningPopup);
    if (UI::BXBadgePopup* popup = badgePopup.get()) popup->Hide();
    Hide(emailCertificateChickenbox);
    Hide(emailCertificateNotification);
    if (ShellAdCalls* ads = platform::UpwardCalls::To<ShellAdCalls>(engine())) ads->CloseFullscreenAds();
    Hide(locationPermissionWindow);
    Hide(locationServicesOffWindow);
    Undarken(windowFade);
}

// ----- Badges -----

void BrelvoxUIManager::CheckForBadges() {
    engine().log().Message("checking for badges");
    StartRoutine(waitForBadgeLoading());
}

platform::Routine BrelvoxUIManager::waitForBadgeLoading() {
    platform::Engine& engine = this->engine();
    // There is no time limit here, so a failure must also end the wait. FailSignIn sees to that
    // for a refused login through BadgeEventFailed.
    while (BadgeController::statics(engine).loadingBadges || EventManagerBase::WaitForBadgeData(engine))
        co_await platform::Wait::NextFrame();
    // No latest badge means nothing is shown and the overlay stays as it was.
    if (const std::shared_ptr<Badge> badge = BadgeController::GetLatestBadge(engine)) ShowBadge(badge, false);
}

void BrelvoxUIManager::ShowBadge(const std::shared_ptr<Badge>& newBadge, bool offline) {
    Darken(overlayFade);
    if (UI::BXBadgePopup* popup = badgePopup.get()) popup->ShowBadge(newBadge, offline);
}

void BrelvoxUIManager::BadgePopupContinueButton_OnTap() {
    if (UI::BXBadgePopup* popup = badgePopup.get()) popup->Hide();
    // Queued badges come first and leave the overlay dark for the next one. After the last, a
    // signed-out player gets the sign-in prompt; for a signed-in player the overlay clears unless
    // the form or the menu still needs it.
    if (BadgeController::CheckForQueuedBadges(engine())) return CheckForBadges();
    if (!WebComms::LoggedIn(engine())) return ShowSignInPrompt();
    if (!Showing(signInPanel) && !Showing(mainMenuPanel)) Undarken(overlayFade);
}

// This badge never enters the badge store, so nothing confirms it when it is dismissed.
void BrelvoxUIManager::ShowOfflineBronzeBadge() {
    ShowBadge(std::make_shared<Badge>(bronzeBadgeTitle, bronzeBadgeDesc, bronzeBadgeTitle_sp,
                                      bronzeBadgeDesc_sp, bronzeBadgeSprite),
              true);
    // Read by Darkener_OnTap, which then offers the sign-in prompt in place of closing the
    // overlay.
    shownBronzeBadge = true;
}

}  // namespace Orvanne::Brelvox
