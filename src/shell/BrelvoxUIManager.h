#pragma once

#include "net/ShellCalls.h"
#include "platform/assets/Texture.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <memory>
#include <string>

namespace platform {
class TextInputField;
class TextLabel;
}  // namespace platform

namespace Orvanne::Brelvox {

class BXAdPopup;
class Badge;
struct SignInFailure;

namespace UI {
class BXBadgePopup;
class BXMessageBanner;
class BrelvoxButton;
class ErrorPanel;
class LoadingPanel;
class OverlayFadeController;
class SimplePanel;
}  // namespace UI

// The platform shell above the game: the main button with the player's initials, the banner, the
// sign-in form, the player's menu, the prompts, the badge pop-up, the certificate e-mail box and the
// ad pop-up. It signs in with the stored tokens at start-up or by the form, greets the player, shows
// the badges the platform awards, and takes the answers of the service's dispatch meant for the shell.
// Its root (the object two levels above it) survives scene changes; a later copy destroys its own.
class BrelvoxUIManager final : public platform::Component, public Net::ShellCalls {
  public:
    struct Statics {
        platform::Ref<BrelvoxUIManager> instance;
    };
    static Statics& statics(platform::Engine& engine);
    // The live manager, or none.
    static BrelvoxUIManager* Instance(platform::Engine& engine);

    static constexpr const char* kAccessTokenKey = "accessToken";
    static constexpr const char* kRefreshTokenKey = "refreshToken";
    static constexpr const char* kEmailKey = "BX_Email";
    static constexpr const char* kIntroRoutine = "InitialSceneLoad";

    bool inMainScene = false;
    float delayBeforeShowingMainButton = 0.5f;
    float delayBeforeShowingBanner = 0.5f;
    float delayBeforeHidingBanner = 3.f;
    platform::Ref<UI::OverlayFadeController> overlayFade;
    platform::Ref<UI::OverlayFadeController> windowFade;
    platform::Ref<UI::LoadingPanel> mainOverlayLoadingPanel;
    platform::Ref<UI::BrelvoxButton> brelvoxButton;
    platform::Ref<UI::BXMessageBanner> messageBanner;
    platform::Ref<UI::SimplePanel> signInPanel;
    platform::Ref<UI::SimplePanel> mainMenuPanel;
    platform::Ref<UI::LoadingPanel> signInLoadingPanel;
    platform::Ref<UI::ErrorPanel> signInErrorPanel;
    platform::Ref<UI::SimplePanel> emailCertificateChickenbox;
    platform::Ref<platform::TextLabel> emailCertificateChickenboxMessage;
    platform::Ref<UI::SimplePanel> emailCertificateNotification;
    platform::Ref<platform::TextLabel> emailCertificateNotificationMessage;
    platform::Ref<UI::SimplePanel> locationPermissionWindow;
    platform::Ref<UI::SimplePanel> locationServicesOffWindow;
    platform::Ref<BXAdPopup> dynamicAdPopup;
    platform::Ref<UI::BXBadgePopup> badgePopup;
    platform::Ref<UI::SimplePanel> signInPromptPopup;
    platform::Ref<UI::SimplePanel> gameLockedWarningPopup;
    bool sawSignInPromptThisSession = false;
    platform::Ref<platform::TextInputField> emailField;
    platform::Ref<platform::TextInputField> passwordField;
    platform::Ref<platform::SceneObject> emailSuccessObject;
    platform::Ref<platform::SceneObject> emailFailObject;
    std::string createAccountWebLink;
    std::string changePasswordWebLink;
    std::string profileWebLink;
    std::string profileQueryString = "?browser=plugin";
    std::string badgeQueryString;
    bool loginLoading = false;
    bool autoLoginActive = false;
    bool showingMainButtonRoutine = false;
    std::string bronzeBadgeTitle;
    std::string bronzeBadgeDesc;
    std::string bronzeBadgeTitle_sp;
    std::string bronzeBadgeDesc_sp;
    platform::AssetPtr<platform::Texture> bronzeBadgeSprite;
    bool shownBronzeBadge = false;
    std::string welcomKey = "Welcome";
    std::string helloKey = "Hello";
    std::string signInKey = "SignIn?";
    bool suppressMainButton = false;
    platform::Ref<platform::TextLabel> zipDebugText;

    BrelvoxUIManager();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Sign-in and sign-out.
    void LoginButton_OnTap();
    void SignOutButton_OnTap();
    void MainButton_OnTap();
    void HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode, int responseCode) override;
    void HideMainButton();
    void ShowMainButton();
    void SendAppOpenedEvent();
    void SetMessageBanner_LoggedIn();

    // Prompts and windows.
    void NagUserToSignUp();
    void ShowSignInPrompt();
    void HideSignInPrompt();
    void ShowLockedWarningPrompt();
    void HideLockedWarningPrompt();
    void SignInPrompt_SignInButton_OnTap();
    void SignInPrompt_CreateAccountButton_OnTap();
    void ProfileButton_OnTap();
    void BadgeButton_OnTap();
    void ArcadeButton_OnTap();
    void SignInPanel_CreateAccountButton_OnTap();
    void ForgotPasswordButton_OnTap();
    void ShowEmailCertificateChickenbox();
    void SetEmail();
    void HideEmailCertificateChickenbox();
    void SendEmailCertificateButton_OnClick();
    void SendEmailCertificateButtonAll_OnClick();
    void EmailSentSuccessfully() override;
    void EmailFailed() override;
    void ShowLocationPermissionWindow();
    void LocationPermissionAllow_OnTap();
    void LocationPermissionDeny_OnTap();
    void ShowLocationServicesOffWindow();
    void HideLocationServicesOffWindow();
    void Darkener_OnTap();
    void WindowDarkener_OnTap();
    void CloseOverlay();
    void HideWindows();

    // Badges.
    void CheckForBadges();
    void ShowBadge(const std::shared_ptr<Badge>& newBadge, bool offline);
    void BadgePopupContinueButton_OnTap();
    void ShowOfflineBronzeBadge();

    static void Describe(platform::TypeBuilder<BrelvoxUIManager>& type);

  private:
    void OnSuccessfulLogin();
    void OnSuccessfulAutoLogin();
    void UnsuccessfulLogin(const SignInFailure& failure);
    // A failed manual sign-in: UnsuccessfulLogin, then the wait for badge data ends.
    void FailSignIn(const SignInFailure& failure);
    void StartIntro();
    void ShowSignedOutBanner();
    void ShowPlayerBanner();
    // The stored token pair; one that an earlier version left in the preference store moves into the
    // protected credential storage first.
    std::pair<std::string, std::string> StoredTokens();
    void StoreTokens(const std::string& access, const std::string& refresh);
    void OpenProfileSite(const std::string& link);
    bool Showing(const platform::Ref<UI::SimplePanel>& panel) const;
    void Hide(const platform::Ref<UI::SimplePanel>& panel);
    void Show(const platform::Ref<UI::SimplePanel>& panel);
    void Darken(const platform::Ref<UI::OverlayFadeController>& fade);
    void Undarken(const platform::Ref<UI::OverlayFadeController>& fade);

    platform::Routine InitialSceneLoad();
    platform::Routine showMainButton();
    platform::Routine waitForBadgeLoading();
};

}  // namespace Orvanne::Brelvox
