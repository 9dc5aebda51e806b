// The shell's prompts, badge display, certificate e-mail, darkeners and closing, on the real template.

#include "ShellTest.h"
#include "account/BadgeController.h"
#include "account/EventManagerBase.h"
#include "localization/OBXLocalizationManager.h"
#include "net/DeploymentSettings.h"
#include "net/WebComms.h"
#include "platform/ui/UIImage.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/OverlayFadeController.h"

using namespace Orvanne::Brelvox;
using Orvanne::Net::WebComms;
using shell_test::BadgeEntry;
using shell_test::ShellTest;

namespace {

// The constructor does not start the shell, so a test can script badges or settings first and then
// call StartShell itself.
class WindowsTest : public ShellTest {
  protected:
    bool Dark() { return shell().overlayFade->darkened(); }
    UI::BXBadgePopup& badgePopup() { return *shell().badgePopup; }
    bool BadgeShowing() { return Showing(badgePopup().popupPanel); }
    std::string BadgeTitle() { return TextAt("BrelvoxShell/Windows/BadgePopup/BadgeTitle"); }
    // Signs in, gives the replies a second to arrive and closes whatever opened meanwhile. Tests
    // that want to see the badge popup after sign-in call SignInByForm directly, since
    // CloseOverlay would end the overlay they look at.
    void SignIn() {
        SignInByForm();
        Wait(1.0);
        shell().CloseOverlay();
    }
};

TEST_F(WindowsTest, TheSignInPromptNagsOncePerLaunchAndNeverASignedInPlayer) {
    StartShell();
    shell().NagUserToSignUp();
    EXPECT_TRUE(Showing(shell().signInPromptPopup));
    EXPECT_TRUE(Dark());
    shell().HideSignInPrompt();
    // Nothing but the earlier prompt has changed since the first call, so the prompt stays away
    // because it was already shown once.
    shell().NagUserToSignUp();
    EXPECT_FALSE(Showing(shell().signInPromptPopup));

    // A second session is needed because the first has used up its one prompt. There the prompt
    // would stay hidden whether or not the player was signed in.
    shell_test::ShellSession signedIn;
    signedIn.StartShell();
    signedIn.SignInByForm();
    signedIn.Wait(1.0);
    signedIn.shell().NagUserToSignUp();
    EXPECT_FALSE(signedIn.Showing(signedIn.shell().signInPromptPopup));
}

TEST_F(WindowsTest, ThePromptsSignInButtonOpensTheFormWithTheOverlayStillDark) {
    StartShell();
    shell().ShowLockedWarningPrompt();
    shell().SignInPrompt_SignInButton_OnTap();
    EXPECT_FALSE(Showing(shell().gameLockedWarningPopup));
    EXPECT_TRUE(Showing(shell().signInPanel));
    // The locked warning gives way to the form under the same darkener; closing the whole overlay
    // in between would lighten it.
    EXPECT_TRUE(Dark());
    EXPECT_EQ(TextAt("BrelvoxShell/Top/Banner/Main"), "Hello!");
}

TEST_F(WindowsTest, BadgesEarnedTogetherAreShownOneAfterAnotherWithContinue) {
    // Set before sign-in, because the badges are fetched as part of it. The popup is expected to
    // show them in this order.
    awardedBadges = {BadgeEntry("Issue Spotter", "https://img.test/bronze.png"),
                     BadgeEntry("Eye for Detail", "https://img.test/silver.png")};
    StartShell();
    SignInByForm();
    Wait(1.0);
    ASSERT_TRUE(BadgeShowing());
    EXPECT_EQ(BadgeTitle(), "Issue Spotter");
    EXPECT_TRUE(badgePopup().badgeImage->enabled());
    EXPECT_TRUE(test.log().Contains("checking for badges"));

    badgePopup().ContinueButton_OnTap();
    // Leaves time for the confirmation of the first badge to be answered and for the second badge
    // to come up.
    Wait(0.2);
    EXPECT_TRUE(BadgeShowing());
    EXPECT_TRUE(Dark());  // not undarkened between the two
    EXPECT_EQ(BadgeTitle(), "Eye for Detail");
    EXPECT_TRUE(test.log().Contains("Confirmed: Orvanne.Brelvox.Badge"));

    shell().mainMenuPanel->Hide();  // the player's menu was open behind the badges
    // No badge is waiting and no menu is open behind the popup any more, so this tap ends the
    // series and lightens the overlay too.
    badgePopup().ContinueButton_OnTap();
    EXPECT_FALSE(BadgeShowing());
    EXPECT_FALSE(Dark());
    // False means that the queue is empty, so a badge that was shown does not come back.
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges(engine()));
}

TEST_F(WindowsTest, ABadgeWithoutAnImageShowsWithoutAPicture) {
    awardedBadges = {BadgeEntry("Issue Spotter", "https://img.test/missing.png")};
    StartShell();
    SignInByForm();
    Wait(1.0);
    ASSERT_TRUE(BadgeShowing());
    EXPECT_EQ(BadgeTitle(), "Issue Spotter");
    // A picture that can't be loaded does not hold the badge back: the popup opens with its texts
    // and only the image is switched off.
    EXPECT_FALSE(badgePopup().badgeImage->enabled());
}

TEST_F(WindowsTest, ABadgeShownInSpanishUsesItsSpanishTexts) {
    awardedBadges = {BadgeEntry("Issue Spotter", "https://img.test/bronze.png")};
    StartShell();
    // The language is set before the badge arrives, so the popup is filled in Spanish from the
    // start.
    OBXLocalizationManager::statics(engine()).instance->SetGameLanguage(Language::SPANISH);
    SignInByForm();
    Wait(1.0);
    // The Spanish test text differs from the English one by its ending, so falling back to English
    // would fail here.
    EXPECT_EQ(BadgeTitle(), "Issue Spotter es");
    EXPECT_EQ(TextAt("BrelvoxShell/Windows/BadgePopup/Description"), "Issue Spotter desc es");
    EXPECT_EQ(TextAt("BrelvoxShell/Windows/BadgePopup/Title"), "¡Insignia conseguida!");
}

TEST_F(WindowsTest, TheOfflineBronzeBadgeLeadsASignedOutPlayerToTheSignInPrompt) {
    StartShell();
    shell().ShowOfflineBronzeBadge();
    EXPECT_TRUE(BadgeShowing());
    EXPECT_EQ(BadgeTitle(), "Issue Spotter");
    // A tap on the darkener counts as closing the badge, and for a signed-out player that leads on
    // to the prompt.
    shell().Darkener_OnTap();
    EXPECT_FALSE(BadgeShowing());
    EXPECT_TRUE(Showing(shell().signInPromptPopup));
    EXPECT_FALSE(shell().shownBronzeBadge);

    shell().CloseOverlay();
    // The flag was cleared when the badge closed, so the badge can be shown again. This time it is
    // closed by the other way out, the Continue button.
    shell().ShowOfflineBronzeBadge();
    badgePopup().ContinueButton_OnTap();  // confirms nothing with the badge store
    // The prompt comes up although it was already shown in this launch, so this path is not held
    // to the limit that NagUserToSignUp keeps.
    EXPECT_TRUE(Showing(shell().signInPromptPopup));
    EXPECT_FALSE(test.log().Contains("Confirmed: Orvanne.Brelvox.Badge"));
}

TEST_F(WindowsTest, TheCertificateEmailNamesThePlayersAddressAndTellsHowItWent) {
    StartShell();
    SignIn();
    shell().ShowEmailCertificateChickenbox();
    EXPECT_TRUE(shell().windowFade->darkened());
    // The address is the one of the signed-in account, which is why the test signs in before it
    // opens the box.
    EXPECT_EQ(TextAt("BrelvoxShell/Boxes/CertificateBox/Message"),
              "We will send your training certificate to ann@example.com.");
    shell().SendEmailCertificateButton_OnClick();
    EXPECT_FALSE(Showing(shell().emailCertificateChickenbox));
    // The body is compared as text, so spacing and member order count as well as the values. This
    // button asks for the certificates of all games.
    EXPECT_EQ(SentTo("/vexlers/sendcertificateemail").back()->body,
              R"({"email": "ann@example.com","firstName": "Ann","vxid": "vx1","gameID": "all"})");
    Wait(0.2);
    EXPECT_TRUE(Showing(shell().emailCertificateNotification));
    // One notice window serves both outcomes; exactly one of its two parts is active at a time.
    EXPECT_TRUE(shell().emailSuccessObject->activeSelf());
    EXPECT_FALSE(shell().emailFailObject->activeSelf());
    EXPECT_EQ(TextAt("BrelvoxShell/Boxes/CertificateNotice/Sent/Message"),
              "Your certificate is on its way to ann@example.com.");

    // Closes the first notice, so that the one checked below must come from the second request.
    shell().HideWindows();
    // The HTTP status is still 200. The failure lies only in the code of the body, so the shell
    // must read that code to tell success from failure.
    scripted["/vexlers/sendcertificateemail"] = {Reply{200, R"({"code":12204})", {}}};
    shell().ShowEmailCertificateChickenbox();
    // This handler sends the id of the single game, where the one used above sends "all".
    shell().SendEmailCertificateButtonAll_OnClick();
    EXPECT_NE(SentTo("/vexlers/sendcertificateemail").back()->body.find(R"("gameID": "orvannegames.pzr")"),
              std::string::npos);
    Wait(0.2);
    EXPECT_TRUE(Showing(shell().emailCertificateNotification));
    EXPECT_FALSE(shell().emailSuccessObject->activeSelf());
    EXPECT_TRUE(shell().emailFailObject->activeSelf());
}

TEST_F(WindowsTest, TheWindowDarkenerClosesTheBoxButLeavesAnOpenSignInForm) {
    StartShell();
    shell().MainButton_OnTap();
    shell().ShowEmailCertificateChickenbox();
    shell().ShowLocationPermissionWindow();
    shell().WindowDarkener_OnTap();
    EXPECT_FALSE(Showing(shell().emailCertificateChickenbox));
    EXPECT_FALSE(Showing(shell().locationPermissionWindow));
    // There are two darkeners. The one behind the boxes lightens here, while the one behind the
    // sign-in form stays dark, as the last check shows.
    EXPECT_FALSE(shell().windowFade->darkened());
    EXPECT_TRUE(Showing(shell().signInPanel));
    EXPECT_TRUE(Dark());
}

TEST_F(WindowsTest, TheLocationWindowsCloseTheWholeOverlay) {
    StartShell();
    // Both answers must close the window in the same way, so the handlers are run through one loop
    // as member pointers. The window is opened anew each round because the handler before has
    // closed it.
    for (auto close : {&BrelvoxUIManager::LocationPermissionAllow_OnTap,
                       &BrelvoxUIManager::LocationPermissionDeny_OnTap}) {
        shell().ShowLocationPermissionWindow();
        EXPECT_TRUE(Dark());
        (shell().*close)();
        EXPECT_FALSE(Showing(shell().locationPermissionWindow));
        EXPECT_FALSE(Dark());
    }
    shell().ShowLocationServicesOffWindow();
    shell().HideLocationServicesOffWindow();
    EXPECT_FALSE(Showing(shell().locationServicesOffWindow));
    EXPECT_FALSE(Dark());
}

TEST_F(WindowsTest, CloseOverlayOutsideTheMainSceneAlsoHidesTheMainButton) {
    StartShell();
    // Gives the intro time to bring up the main button, so that there is something for
    // CloseOverlay to hide.
    Wait(1.5);
    shell().inMainScene = false;
    shell().CloseOverlay();
    EXPECT_FALSE(shell().brelvoxButton->visible);
    shell().inMainScene = true;
    // The first half left the button hidden; without this call the last check would fail whatever
    // CloseOverlay did.
    shell().ShowMainButton();
    shell().CloseOverlay();
    EXPECT_TRUE(shell().brelvoxButton->visible);
}

TEST_F(WindowsTest, TheProfileLinksOpenOnlyWithAProfileSiteAndNeverCarryTheToken) {
    StartShell();
    SignIn();
    // The session has no profile site, so the tap leaves only a line in the log and opens nothing.
    shell().ProfileButton_OnTap();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(test.log().Contains("No profile site is set: the link is not opened"));

    shell_test::ShellSession withSite;
    // Set before the shell starts. A separate session is used because the first one stands for the
    // case without a site.
    withSite.engine().Service<Orvanne::Net::DeploymentSettings>().profileSite = "https://profile.test";
    withSite.StartShell();
    withSite.SignInByForm();
    withSite.Wait(1.0);
    withSite.shell().ProfileButton_OnTap();
    withSite.shell().BadgeButton_OnTap();
    withSite.shell().ForgotPasswordButton_OnTap();
    withSite.shell().SignInPanel_CreateAccountButton_OnTap();
    // The player is signed in, so there is a token that could slip into a link. Comparing the
    // complete addresses rules that out for all four buttons; only the badge link adds the game.
    EXPECT_EQ(withSite.opened, (std::vector<std::string>{"https://profile.test/profile/?browser=plugin",
                                                         "https://profile.test/profile/?browser=plugin&game="
                                                         "orvannegames.pzr",
                                                         "https://profile.test/changepassword",
                                                         "https://profile.test/signup/"}));
}

}  // namespace
