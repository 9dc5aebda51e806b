// The shell's widgets as the template builds them: the main button's animations, panels, the banner
// and the link opener.

#include "ShellTest.h"
#include "localization/OBXLocalizationManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "shell/ui/BXMessageBanner.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/OpenURL.h"

using namespace Orvanne::Brelvox;
using shell_test::ShellTest;

namespace {

// Each test starts with a running shell whose main button is hidden and whose intro is stopped, so
// what the test sees comes from its own calls. The names of the animator states that the button
// leaves are gathered in statesLeft, in order.
class WidgetsTest : public ShellTest {
  protected:
    WidgetsTest() {
        StartShell();
        shell().HideMainButton();  // stops the intro, which would show the button and the banner meanwhile
        // Added only after the button was hidden, so the list starts without the states that
        // start-up went through.
        animator().stateExited.Add([this](std::string_view left) { statesLeft.emplace_back(left); });
    }
    UI::BrelvoxButton& button() { return *shell().brelvoxButton; }
    platform::Animator& animator() { return *button().GetComponent<platform::Animator>(); }
    // The button control and its image must both accept input; a false result means that at least
    // one of them is off.
    bool Touchable() { return button()._button->interactable && button()._buttonImage->catchesPointerInput; }
    UI::BXMessageBanner& banner() { return *shell().messageBanner; }

    std::vector<std::string> statesLeft;
};

TEST_F(WidgetsTest, TheMainButtonAnimatesOnlyOnARealChangeOfVisibility) {
    button().PlayDisappearAnimation();  // never appeared: no animation, but untouchable
    EXPECT_EQ(animator().currentState(), "Hidden");
    EXPECT_FALSE(Touchable());
    button().PlayAppearAnimation();
    // Repeated at once, with no wait. A restarted animation would leave LoginButtonAppear and put
    // a second name in the list.
    button().PlayAppearAnimation();
    EXPECT_EQ(animator().currentState(), "LoginButtonAppear");
    EXPECT_EQ(statesLeft, std::vector<std::string>{"Hidden"});  // entered once
    EXPECT_TRUE(Touchable());
    Wait(0.5);
    EXPECT_NEAR(button().transform().localScale().x, 1.f, 1e-3f);

    button().PlayDisappearAnimation();
    button().PlayDisappearAnimation();
    EXPECT_EQ(animator().currentState(), "LoginButtonDisappear");
    // Two exits in all: Hidden on the way in and LoginButtonAppear on the way out. The repeated
    // call adds none.
    EXPECT_EQ(statesLeft.size(), 2u);
    // Checked before the wait: touches are refused from the start of the animation, while the
    // button is still shrinking.
    EXPECT_FALSE(Touchable());
    Wait(0.5);
    EXPECT_NEAR(button().transform().localScale().x, 0.f, 1e-3f);
}

TEST_F(WidgetsTest, APanelsToggleFollowsItsTweenerWhileItsStateIsSimplyInverted) {
    UI::SimplePanel& panel = *shell().signInPanel;
    panel.Show();
    Wait(0.5);
    panel.Hide();
    Wait(0.5);
    panel.Toggle();
    // The flag turns at once, but the alpha is read only after the tweener has had half a second.
    EXPECT_TRUE(panel.showing);
    Wait(0.5);
    EXPECT_FLOAT_EQ(panel.GetComponent<platform::WidgetGroup>()->alpha, 1.f);
    // A hidden panel neither catches touches nor lets its controls respond.
    panel.Hide();
    Wait(0.5);
    const platform::WidgetGroup& group = *panel.GetComponent<platform::WidgetGroup>();
    EXPECT_FALSE(group.catchesPointerInput);
    EXPECT_FALSE(group.interactable);
}

TEST_F(WidgetsTest, ThePlainSecondLineOfTheBannerKeepsThePlayersNameWhenTheLanguageChanges) {
    banner().ShowMessage("Welcome", "Ann Lee", false, false);
    // The last argument decides how the second text is read: with true it is a key to translate,
    // with false it is shown as it stands. The translated line comes before the plain one, so a
    // key left over from it would replace the name when the language changes.
    banner().ShowMessage("Hello", "SignIn?", false, true);
    EXPECT_EQ(TextAt("BrelvoxShell/Top/Banner/Sub"), "Sign in to keep your badges");
    banner().ShowMessage("Welcome", "Ann Lee", false, false);
    OBXLocalizationManager::statics(engine()).instance->SetGameLanguage(Language::SPANISH);
    EXPECT_EQ(TextAt("BrelvoxShell/Top/Banner/Main"), "¡Qué bueno verte de nuevo!");
    EXPECT_EQ(TextAt("BrelvoxShell/Top/Banner/Sub"), "Ann Lee");
    banner().ShowMessage("Hello", "SignIn?", false, true);
    EXPECT_EQ(TextAt("BrelvoxShell/Top/Banner/Sub"), "Inicia sesión para guardar tus insignias");
}

TEST_F(WidgetsTest, ABannerShownWithAutoHideHidesItselfEvenAfterAnotherMessage) {
    banner().showTime = 1.f;
    banner().ShowMessage("Hello", "SignIn?", true, true);
    Wait(0.5);
    banner().ShowMessage("Welcome", "Ann Lee", false, false);
    // Now 1.1 s have passed since the first message, more than showTime, but only 0.6 s since the
    // second, which did not ask to be hidden. The hiding therefore comes from the first message's
    // timer.
    Wait(0.6);
    EXPECT_FALSE(Showing(banner().thisPanel));
}

TEST_F(WidgetsTest, ALinkOpensUnchangedAndOnlyWhenItIsAWebLink) {
    OpenURL& link = shell().sceneObject().AddComponent<OpenURL>();
    link.zipCodeRedirect = true;
    link.URL = "https://sponsor.test/page?zip=1";
    link.Launch();
    EXPECT_TRUE(link.raw);
    link.URL = "file:///etc/passwd";
    link.Launch();
    // The file link adds no entry, and the web link keeps its own query although zipCodeRedirect
    // is on.
    EXPECT_EQ(opened, std::vector<std::string>{"https://sponsor.test/page?zip=1"});
}

}  // namespace
