/*
 * Drives the shell from start-up through sign-in to sign-out. OnCreate settles which manager is
 * the live one, and OnStart either refreshes a stored sign-in or plays the intro. The service's
 * answers come back through the Handle... methods, which end in one of the two success methods or
 * in UnsuccessfulLogin. These share the session state held by WebComms, the stored tokens and a
 * few flags: autoLoginActive picks the way a profile answer is finished, while
 * showingMainButtonRoutine and suppressMainButton settle disputes between the intro and
 * HideMainButton. Widgets are optional, so each use checks its reference first.
 */
#include "shell/BrelvoxUIManager.h"

#include "account/BadgeController.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "account/StoredTokens.h"
#include "localization/OBXLocalizedText.h"
#include "net/DeploymentSettings.h"
#include "net/GameIdentifiers.h"
#include "net/GenerateUUID.h"
#include "net/ResultCode.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/system/LinkOpener.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "shell/BXAdPopup.h"
#include "shell/ShellAdCalls.h"
#include "shell/SignInFailure.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/BXMessageBanner.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/ErrorPanel.h"
#include "shell/ui/LoadingPanel.h"
#include "shell/ui/OverlayFadeController.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox {

using Net::ResultCode;
using Net::WebComms;

namespace {

// OnStart passes this to ShowMainMenuAds in any scene, whether or not a player is signed in.
constexpr float kMainMenuAdsDelay = 2.f;

}  // namespace

// The state belongs to the engine passed in, so the instance must be looked up with the same
// engine that registered it.
BrelvoxUIManager::Statics& BrelvoxUIManager::statics(platform::Engine& engine) {
    return engine.Statics<Statics>();
}

// OnStart and Update compare this with themselves, which keeps a duplicate manager idle until it
// is gone.
BrelvoxUIManager* BrelvoxUIManager::Instance(platform::Engine& engine) {
    return statics(engine).instance.get();
}

// BadgeButton_OnTap appends this to the profile link. A gameID of "abc" gives
// "?browser=plugin&game=orvannegames.abc".
BrelvoxUIManager::BrelvoxUIManager()
    : badgeQueryString(std::string("?browser=plugin&game=orvannegames.") + Net::GameIdentifiers::gameID) {}

// ----- Start-up -----

void BrelvoxUIManager::OnCreate() {
    // The root is the grandparent if there is one, else the parent, else this object. In a tree
    // Shell > Canvas > Manager it is Shell; if Canvas is the top, it is Canvas.
    platform::SceneObject* parent = sceneObject().parent();
    platform::SceneObject& root = parent && parent->parent() ? *parent->parent()
                                  : parent                   ? *parent
                                                             : sceneObject();
    // The first manager to get here becomes the instance and answers the service's shell calls. A
    // later one registers nothing, so the answers keep going to the first.
    Statics& state = statics(engine());
    BrelvoxUIManager* existing = state.instance.get();
    if (!existing) {
        state.instance = *this;
        engine().Service<platform::UpwardCalls>().Answer<Net::ShellCalls>(*this, *this);
    } else if (existing != this) {
        // The whole root goes, not just this component, so the duplicate's panels and buttons
        // leave with it. The rest of this method still runs for the duplicate.
        engine().scenes().Destroy(root);
    }
    // A root can still have a parent when the manager sits more than two levels deep; it is then
    // left to live and die with the objects above it.
    if (!root.parent()) engine().scenes().SurviveSceneChange(root);

    // The site is joined as it stands, so it must not end in a slash. With an empty site the links
    // still hold their paths, such as "/signup/", which is why OpenProfileSite tests the site and
    // not the link.
    const std::string& site = engine().Service<Net::DeploymentSettings>().profileSite;
    createAccountWebLink = site + "/signup/";
    changePasswordWebLink = site + "/changepassword";
    profileWebLink = site + "/profile/";
}

// Outside the main scene neither the automatic sign-in nor the intro starts here; the remaining
// set-up runs in both cases.
void BrelvoxUIManager::OnStart() {
    if (Instance(engine()) != this) return;
    // WebComms and GenerateUUID are initialised ahead of the LoggedIn checks and the refresh
    // request below.
    WebComms::Init(engine());
    Net::GenerateUUID::Init(engine());
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->SetTouchable(false);
    if (inMainScene) {
        const StoredTokens::Pair stored = StoredTokens::Read(engine());
        autoLoginActive = false;
        // Both tokens are needed: a pair with either one empty goes straight to the intro. A
        // session that is already signed in is not refreshed again.
        if (!stored.accessToken.empty() && !stored.refreshToken.empty() && !WebComms::LoggedIn(engine())) {
            if (UI::LoadingPanel* loading = mainOverlayLoadingPanel.get()) loading->Show();
            // RequestRefreshToken is given just the engine, so the stored pair has to be in the
            // WebComms state before the call.
            WebComms::Statics& comms = WebComms::statics(engine());
            comms.accessToken = stored.accessToken;
            comms.refreshToken = stored.refreshToken;
            WebComms::RequestRefreshToken(engine());
            // Tells HandleGetProfileResponse to finish by OnSuccessfulAutoLogin. The intro is not
            // started on this path; it waits for the sign-in to succeed or fail.
            autoLoginActive = true;
        } else {
            // With no sign-in to wait for, the intro can run at once.
            StartIntro();
        }
    }
    if (platform::TextInputField* field = emailField.get())
        field->SetText(platform::Storage::Of(engine()).preferences().GetString(kEmailKey));
    BadgeController::CreateInstance(engine());
    // A session signed in before this start has no sign-in answer to wait for here, so the badges
    // are released now.
    if (WebComms::LoggedIn(engine())) EventManagerBase::ReadyToShowBadges(engine());
    if (ShellAdCalls* ads = platform::UpwardCalls::To<ShellAdCalls>(engine()))
        ads->ShowMainMenuAds(kMainMenuAdsDelay);
}

// The badge check and the zip text are polled each frame, and a duplicate manager takes no part in
// them.
void BrelvoxUIManager::Update() {
    if (Instance(engine()) != this) return;
    if (EventManagerBase::GetShouldShowBadges(engine())) CheckForBadges();
    if (platform::TextLabel* zip = zipDebugText.get()) zip->text = CurrentVexler::GetZipCode(engine());
}

// The routine is started under a name so that HideMainButton can stop it by that name.
void BrelvoxUIManager::StartIntro() {
    StartRoutine(kIntroRoutine, InitialSceneLoad());
}

// With the default delays the button appears after 0.5 s, the banner at 1.0 s, and the banner is
// hidden at 4.0 s. Widgets are looked up again after each wait, as they may have gone in the
// meantime.
platform::Routine BrelvoxUIManager::InitialSceneLoad() {
    showingMainButtonRoutine = true;
    co_await platform::Wait::Seconds(delayBeforeShowingMainButton);
    if (UI::LoadingPanel* loading = mainOverlayLoadingPanel.get()) loading->Hide();
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->PlayAppearAnimation();
    co_await platform::Wait::Seconds(delayBeforeShowingBanner);
    // Asked after the waits and not at the start, so the banner matches the sign-in state at the
    // moment it is shown.
    if (WebComms::LoggedIn(engine())) {
        SetMessageBanner_LoggedIn();
    } else {
        ShowSignedOutBanner();
    }
    co_await platform::Wait::Seconds(delayBeforeHidingBanner);
    // An open sign-in form or menu keeps the banner, since MainButton_OnTap shows it together with
    // them.
    if (!Showing(signInPanel) && !Showing(mainMenuPanel)) {
        if (UI::BXMessageBanner* banner = messageBanner.get()) banner->Hide();
    }
    // Cleared before the call below, or HideMainButton would stop the very routine that is calling
    // it.
    showingMainButtonRoutine = false;
    // A hide was asked for and not yet cancelled by ShowMainButton, so the button goes away again.
    // HideMainButton sets the flag itself, hence the reset after the call and not before.
    if (suppressMainButton) {
        HideMainButton();
        suppressMainButton = false;
    }
}

void BrelvoxUIManager::ShowSignedOutBanner() {
    if (UI::BXMessageBanner* banner = messageBanner.get())
        banner->ShowMessage(helloKey, signInKey, false, true);
}

// A missing name part counts as empty while the space stays: a first name alone gives that name
// with a trailing space.
void BrelvoxUIManager::ShowPlayerBanner() {
    const CurrentVexler::Statics& player = CurrentVexler::statics(engine());
    if (UI::BXMessageBanner* banner = messageBanner.get())
        banner->ShowMessage(welcomKey, player.firstName.value_or("") + " " + player.lastName.value_or(""),
                            false, false);
}

// Without a button the banner is still shown and the rest is skipped.
void BrelvoxUIManager::SetMessageBanner_LoggedIn() {
    ShowPlayerBanner();
    UI::BrelvoxButton* button = brelvoxButton.get();
    if (!button) return;
    button->SetInitialsText(CurrentVexler::GetInitials(engine()));
    button->ShowInitials();
    // In the main scene the intro plays this animation, so it is played here just for the other
    // scenes.
    if (!inMainScene) button->PlayAppearAnimation();
}

// ----- Sign-in and sign-out -----

void BrelvoxUIManager::LoginButton_OnTap() {
    loginLoading = true;
    // An earlier automatic sign-in may have left this set; the profile answer would then skip
    // OnSuccessfulLogin, which stores the tokens and opens the menu.
    autoLoginActive = false;
    if (UI::LoadingPanel* loading = signInLoadingPanel.get()) loading->Show();
    // A missing input field is sent as empty text.
    const std::string email = emailField ? emailField->text() : std::string();
    const std::string password = passwordField ? passwordField->text() : std::string();
    WebComms::BasicLogin(engine(), email, password);
    // The address is kept before the answer is known, so OnStart fills it in again even after a
    // refused attempt. The password is not stored here.
    platform::Storage::Of(engine()).preferences().SetString(kEmailKey, email);
}

// The checks run from the outside in: timeout, then HTTP status, then the service's own code. A
// status of 200 alone is no success, because the answer may still carry a refusal in responseCode.
void BrelvoxUIManager::HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) {
    loginLoading = false;
    if (responseTimeout) return FailSignIn(SignInFailure::TimedOut(engine()));
    if (statusCode == 200) {
        if (responseCode == ResultCode::LoginSuccessful) {
            // The sign-in is not finished yet: the panels and loggingIn stay as they are until the
            // profile answer.
            WebComms::GetProfile(engine());
            return;
        }
        return FailSignIn(SignInFailure::LoginRefused(engine(), responseCode));
    }
    // A status of -1 gets the unreachable failure instead of being reported as an HTTP status.
    if (statusCode == -1) return FailSignIn(SignInFailure::Unreachable(engine()));
    FailSignIn(SignInFailure::LoginStatus(engine(), statusCode));
}

// Failures of the login request pass through here; failed profile and refresh answers call
// UnsuccessfulLogin directly.
void BrelvoxUIManager::FailSignIn(const SignInFailure& failure) {
    UnsuccessfulLogin(failure);
    EventManagerBase::BadgeEventFailed(engine());
}

// A profile request that does not get through ends the sign-in as any other failed profile answer
// does, so the shell never stays on its loading panels with the sign-in still in progress.
void BrelvoxUIManager::HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) {
    if (responseTimeout) engine().log().Message("Timeout on GetProfile()");
    if (!responseTimeout && statusCode == 200) {
        if (responseCode != ResultCode::ProfileSuccessful) {
            return UnsuccessfulLogin(SignInFailure::ProfileRefused(engine(), responseCode));
        }
        // The same profile answer ends both kinds of sign-in, and the flag set when the sign-in
        // began decides which ending runs.
        return autoLoginActive ? OnSuccessfulAutoLogin() : OnSuccessfulLogin();
    }
    // A timeout ends here as well, with whatever statusCode came along with it.
    UnsuccessfulLogin(SignInFailure::ProfileStatus(engine(), statusCode));
}

void BrelvoxUIManager::HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode,
                                                         int responseCode) {
    if (responseTimeout) engine().log().Message("Timeout on RequestRefreshToken()");
    if (!responseTimeout && statusCode == 200) {
        // A refreshed token needs no further step here. Any other code ends the stored sign-in,
        // and UnsuccessfulLogin empties the pair so that the next start does not try it again.
        if (responseCode != ResultCode::TokenRefreshed)
            UnsuccessfulLogin(SignInFailure::RefreshRefused(engine()));
        return;
    }
    UnsuccessfulLogin(SignInFailure::RefreshStatus(engine(), statusCode));
}

// Ends a sign-in made through the form: the menu replaces the form, and the tokens are stored for
// the next start.
void BrelvoxUIManager::OnSuccessfulLogin() {
    SetMessageBanner_LoggedIn();
    if (UI::LoadingPanel* loading = signInLoadingPanel.get()) loading->Hide();
    Hide(signInPanel);
    Show(mainMenuPanel);
    const WebComms::Statics& comms = WebComms::statics(engine());
    // A failed write costs just the automatic sign-in next time, so it is logged and the present
    // session goes on.
    if (const auto kept =
            StoredTokens::Write(engine(), comms.accessToken.value_or(""), comms.refreshToken.value_or(""));
        !kept)
        engine().log().Warning("The sign-in is not kept on this device (" + kept.error().message() +
                               "): the next start asks for it again");
    if (UI::LoadingPanel* loading = mainOverlayLoadingPanel.get()) loading->Hide();
    EventManagerBase::ReadyToShowBadges(engine());
    // ShowMainButton does nothing while loggingIn is set, so every ending of a sign-in has to
    // clear it.
    WebComms::statics(engine()).loggingIn = false;
}

// The intro, held back by OnStart, now hides the main loading panel and greets the player, so
// neither is done here. The form and the menu are left alone.
void BrelvoxUIManager::OnSuccessfulAutoLogin() {
    StartIntro();
    EventManagerBase::ReadyToShowBadges(engine());
    WebComms::statics(engine()).loggingIn = false;
}

// The common ending for refused, failed and timed-out sign-ins of both kinds. The stored pair and
// the session are both emptied: leaving the first would repeat the attempt at the next start.
void BrelvoxUIManager::UnsuccessfulLogin(const SignInFailure& failure) {
    engine().log().Message(failure.logged);
    if (const auto emptied = StoredTokens::Write(engine(), "", ""); !emptied)
        engine().log().Warning("The tokens of the failed sign-in cannot be removed from this device: " +
                               emptied.error().message());
    // Done before the intro starts, because the intro asks LoggedIn which banner to show.
    WebComms::ClearLogin(engine());
    if (UI::LoadingPanel* loading = signInLoadingPanel.get()) loading->Hide();
    if (UI::ErrorPanel* error = signInErrorPanel.get()) error->Show(failure.shown);
    // Besides bringing the button back, the intro hides the main loading panel that OnStart put up
    // for an automatic sign-in.
    StartIntro();
    WebComms::statics(engine()).loggingIn = false;
}

// OnStart needs both tokens, so an empty access token is enough to keep the next start from
// signing in by itself.
void BrelvoxUIManager::SignOutButton_OnTap() {
    if (const auto emptied = StoredTokens::WriteAccessToken(engine(), ""); !emptied)
        engine().log().Warning("The stored sign-in cannot be removed from this device (" +
                               emptied.error().message() + "): the next start signs in with it again");
    WebComms::BasicLogout(engine());
    ShowSignedOutBanner();
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->HideInitials();
    Hide(mainMenuPanel);
    Show(signInPanel);
}

// The prompts are closed first so that none stays behind the panel. Signed in and with the menu
// closed, a tap opens the menu, shows the greeting and darkens the overlay; the next tap closes
// the menu and goes to CloseOverlay.
void BrelvoxUIManager::MainButton_OnTap() {
    HideSignInPrompt();
    HideLockedWarningPrompt();
    const bool signedIn = WebComms::LoggedIn(engine());
    if (UI::SimplePanel* panel = (signedIn ? mainMenuPanel : signInPanel).get()) panel->Toggle();
    // This is also the way out when the panel reference is empty, so the overlay is not darkened
    // with nothing on it.
    if (!Showing(mainMenuPanel) && !Showing(signInPanel)) return CloseOverlay();
    if (signedIn) {
        ShowPlayerBanner();
    } else {
        ShowSignedOutBanner();
    }
    // Needed even if the overlay was dark before the tap, since hiding the two prompts above
    // undarkens it.
    Darken(overlayFade);
}

void BrelvoxUIManager::HideMainButton() {
    engine().log().Message("HideMainButton()");
    // A running intro would otherwise go on to show the button or the banner after they were
    // hidden here.
    if (showingMainButtonRoutine) StopRoutine(kIntroRoutine);
    if (UI::LoadingPanel* loading = mainOverlayLoadingPanel.get()) loading->Hide();
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->PlayDisappearAnimation();
    if (UI::BXMessageBanner* banner = messageBanner.get()) banner->Hide();
    // Remembered for an intro that starts later: it hides the button again at its end unless
    // ShowMainButton has cleared this.
    suppressMainButton = true;
}

void BrelvoxUIManager::ShowMainButton() {
    // During a sign-in the request is dropped, not queued; the caller has to ask again later.
    if (WebComms::statics(engine()).loggingIn) return;
    StartRoutine(showMainButton());
    suppressMainButton = false;
}

platform::Routine BrelvoxUIManager::showMainButton() {
    if (UI::BrelvoxButton* button = brelvoxButton.get()) button->PlayAppearAnimation();
    co_await platform::Wait::RealSeconds(1.f);
    // Checked after the wait because the player may have signed in or out during that second. The
    // button is fetched again for the same reason: it may no longer exist.
    if (!WebComms::LoggedIn(engine())) co_return;
    if (UI::BrelvoxButton* button = brelvoxButton.get()) {
        button->SetInitialsText(CurrentVexler::GetInitials(engine()));
        button->ShowInitials();
    }
}

void BrelvoxUIManager::SendAppOpenedEvent() {
    EventManagerBase::SendDataEvent(engine(), "appOpened", {{"opened", "true"}});
}

// ----- Small helpers over optional widgets -----

bool BrelvoxUIManager::Showing(const platform::Ref<UI::SimplePanel>& panel) const {
    const UI::SimplePanel* live = panel.get();
    return live && live->showing;
}

// This and the three helpers below do nothing for an empty reference, so a scene may leave out any
// of these widgets.
void BrelvoxUIManager::Hide(const platform::Ref<UI::SimplePanel>& panel) {
    if (UI::SimplePanel* live = panel.get()) live->Hide();
}

void BrelvoxUIManager::Show(const platform::Ref<UI::SimplePanel>& panel) {
    if (UI::SimplePanel* live = panel.get()) live->Show();
}

void BrelvoxUIManager::Darken(const platform::Ref<UI::OverlayFadeController>& fade) {
    if (UI::OverlayFadeController* live = fade.get()) live->Darken();
}

void BrelvoxUIManager::Undarken(const platform::Ref<UI::OverlayFadeController>& fade) {
    if (UI::OverlayFadeController* live = fade.get()) live->Undarken();
}

}  // namespace Orvanne::Brelvox

namespace Orvanne::Brelvox {

// Ties each name to a member, so renaming a member means deciding whether its registered name may
// change too. The web links, the banner keys, sawSignInPromptThisSession and shownBronzeBadge are
// left out: they start from the class defaults, the constructor and OnCreate.
void BrelvoxUIManager::Describe(platform::TypeBuilder<BrelvoxUIManager>& type) {
    using M = BrelvoxUIManager;
    type.Field("inMainScene", &M::inMainScene)
        .Field("delayBeforeShowingMainButton", &M::delayBeforeShowingMainButton)
        .Field("delayBeforeShowingBanner", &M::delayBeforeShowingBanner)
        .Field("delayBeforeHidingBanner", &M::delayBeforeHidingBanner)
        .Field("overlayFade", &M::overlayFade)
        .Field("windowFade", &M::windowFade)
        .Field("mainOverlayLoadingPanel", &M::mainOverlayLoadingPanel)
        .Field("brelvoxButton", &M::brelvoxButton)
        .Field("messageBanner", &M::messageBanner)
        .Field("signInPanel", &M::signInPanel)
        .Field("mainMenuPanel", &M::mainMenuPanel)
        .Field("signInLoadingPanel", &M::signInLoadingPanel)
        .Field("signInErrorPanel", &M::signInErrorPanel)
        .Field("emailCertificateChickenbox", &M::emailCertificateChickenbox)
        .Field("emailCertificateChickenboxMessage", &M::emailCertificateChickenboxMessage)
        .Field("emailCertificateNotification", &M::emailCertificateNotification)
        .Field("emailCertificateNotificationMessage", &M::emailCertificateNotificationMessage)
        .Field("locationPermissionWindow", &M::locationPermissionWindow)
        .Field("locationServicesOffWindow", &M::locationServicesOffWindow)
        .Field("dynamicAdPopup", &M::dynamicAdPopup)
        .Field("badgePopup", &M::badgePopup)
        .Field("signInPromptPopup", &M::signInPromptPopup)
        .Field("gameLockedWarningPopup", &M::gameLockedWarningPopup)
        .Field("emailField", &M::emailField)
        .Field("passwordField", &M::passwordField)
        .Field("emailSuccessObject", &M::emailSuccessObject)
        .Field("emailFailObject", &M::emailFailObject)
        .Field("bronzeBadgeTitle", &M::bronzeBadgeTitle)
        .Field("bronzeBadgeDesc", &M::bronzeBadgeDesc)
        .Field("bronzeBadgeTitle_sp", &M::bronzeBadgeTitle_sp)
        .Field("bronzeBadgeDesc_sp", &M::bronzeBadgeDesc_sp)
        .Field("bronzeBadgeSprite", &M::bronzeBadgeSprite)
        .Field("zipDebugText", &M::zipDebugText)
        .Field("loginLoading", &M::loginLoading)
        .Field("autoLoginActive", &M::autoLoginActive)
        .Field("showingMainButtonRoutine", &M::showingMainButtonRoutine)
        .Field("suppressMainButton", &M::suppressMainButton)
        .Method("LoginButton_OnTap", &M::LoginButton_OnTap)
        .Method("SignOutButton_OnTap", &M::SignOutButton_OnTap)
        .Method("MainButton_OnTap", &M::MainButton_OnTap)
        .Method("HideMainButton", &M::HideMainButton)
        .Method("ShowMainButton", &M::ShowMainButton)
        .Method("SendAppOpenedEvent", &M::SendAppOpenedEvent)
        .Method("SetMessageBanner_LoggedIn", &M::SetMessageBanner_LoggedIn)
        .Method("NagUserToSignUp", &M::NagUserToSignUp)
        .Method("ShowSignInPrompt", &M::ShowSignInPrompt)
        .Method("HideSignInPrompt", &M::HideSignInPrompt)
        .Method("ShowLockedWarningPrompt", &M::ShowLockedWarningPrompt)
        .Method("HideLockedWarningPrompt", &M::HideLockedWarningPrompt)
        .Method("SignInPrompt_SignInButton_OnTap", &M::SignInPrompt_SignInButton_OnTap)
        .Method("SignInPrompt_CreateAccountButton_OnTap", &M::SignInPrompt_CreateAccountButton_OnTap)
        .Method("ProfileButton_OnTap", &M::ProfileButton_OnTap)
        .Method("BadgeButton_OnTap", &M::BadgeButton_OnTap)
        .Method("ArcadeButton_OnTap", &M::ArcadeButton_OnTap)
        .Method("SignInPanel_CreateAccountButton_OnTap", &M::SignInPanel_CreateAccountButton_OnTap)
        .Method("ForgotPasswordButton_OnTap", &M::ForgotPasswordButton_OnTap)
        .Method("ShowEmailCertificateChickenbox", &M::ShowEmailCertificateChickenbox)
        .Method("HideEmailCertificateChickenbox", &M::HideEmailCertificateChickenbox)
        .Method("SendEmailCertificateButton_OnClick", &M::SendEmailCertificateButton_OnClick)
        .Method("SendEmailCertificateButtonAll_OnClick", &M::SendEmailCertificateButtonAll_OnClick)
        .Method("EmailSentSuccessfully", &M::EmailSentSuccessfully)
        .Method("EmailFailed", &M::EmailFailed)
        .Method("ShowLocationPermissionWindow", &M::ShowLocationPermissionWindow)
        .Method("LocationPermissionAllow_OnTap", &M::LocationPermissionAllow_OnTap)
        .Method("LocationPermissionDeny_OnTap", &M::LocationPermissionDeny_OnTap)
        .Method("ShowLocationServicesOffWindow", &M::ShowLocationServicesOffWindow)
        .Method("HideLocationServicesOffWindow", &M::HideLocationServicesOffWindow)
        .Method("Darkener_OnTap", &M::Darkener_OnTap)
        .Method("WindowDarkener_OnTap", &M::WindowDarkener_OnTap)
        .Method("CloseOverlay", &M::CloseOverlay)
        .Method("HideWindows", &M::HideWindows)
        .Method("CheckForBadges", &M::CheckForBadges)
        .Method("BadgePopupContinueButton_OnTap", &M::BadgePopupContinueButton_OnTap)
        .Method("ShowOfflineBronzeBadge", &M::ShowOfflineBronzeBadge);
}

}  // namespace Orvanne::Brelvox
