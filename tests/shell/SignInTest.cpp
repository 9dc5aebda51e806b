// The shell's start-up, sign-in, stored-token sign-in and sign-out, on the real shell template.

#include "ShellTest.h"
#include "account/CurrentVexler.h"
#include "account/EventManagerBase.h"
#include "net/WebComms.h"
#include "platform/animation/Animator.h"
#include "shell/ui/BrelvoxButton.h"
#include "shell/ui/ErrorPanel.h"
#include "shell/ui/LoadingPanel.h"
#include "shell/ui/OverlayFadeController.h"

using namespace Orvanne::Brelvox;
using Orvanne::Net::WebComms;
using shell_test::ShellTest;

namespace {

// These paths follow the object names in the shell template. If one no longer matches, TextAt
// returns a text that names the missing path, so the failed comparison shows the cause.
constexpr const char* kBannerMain = "BrelvoxShell/Top/Banner/Main";
constexpr const char* kBannerSub = "BrelvoxShell/Top/Banner/Sub";
constexpr const char* kErrorMessage = "BrelvoxShell/Windows/SignInPanel/Error/Message";
constexpr const char* kInitials = "BrelvoxShell/Top/MainButton/Initials/Text";

class SignInTest : public ShellTest {
  protected:
    // False both for a hidden button and for a missing one.
    bool MainButtonShown() {
        const UI::BrelvoxButton* button = shell().brelvoxButton.get();
        return button && button->visible;
    }
    // A missing object or group gives -1, outside the range of an alpha, so it fails a comparison
    // with 0 as well as a check for more than 0.
    float Alpha(const std::string& path) {
        platform::SceneObject* object = engine().scenes().Find(path, true);
        const platform::WidgetGroup* group = object ? object->GetComponent<platform::WidgetGroup>() : nullptr;
        return group ? group->alpha : -1.f;
    }
};

TEST_F(SignInTest, AManualSignInGreetsThePlayerByNameAndKeepsTheTokensProtected) {
    StartShell();
    Wait(1.5);
    EXPECT_TRUE(MainButtonShown());
    EXPECT_EQ(TextAt(kBannerMain), "Hello!");
    EXPECT_EQ(TextAt(kBannerSub), "Sign in to keep your badges");

    shell().MainButton_OnTap();
    EXPECT_TRUE(Showing(shell().signInPanel));
    EXPECT_TRUE(shell().overlayFade->darkened());
    // The quote in the password tests the escaping in the request body, where it must arrive as a
    // backslash and a quote.
    SignInByForm("ann@example.com", "pa\"ss");
    // No frame has run since the tap, so the request is still unanswered and the shell must
    // already count as signing in.
    EXPECT_TRUE(shell().loginLoading);
    EXPECT_TRUE(WebComms::statics(engine()).loggingIn);
    EXPECT_EQ(SentTo("/vexlers/login").back()->body, R"({"email": "ann@example.com","password": "pa\"ss"})");
    // The email is remembered at the tap, before the answer tells whether the sign-in succeeds.
    EXPECT_EQ(preferences().GetString("BX_Email"), "ann@example.com");
    // Answers come a frame after each request. At 60 frames a second this leaves 30 frames for the
    // login, profile, registration and event requests, which follow one another.
    Wait(0.5);

    EXPECT_FALSE(WebComms::statics(engine()).loggingIn);
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    EXPECT_EQ(TextAt(kBannerMain), "Welcome back!");
    EXPECT_EQ(TextAt(kBannerSub), "Ann Lee");
    EXPECT_EQ(TextAt(kInitials), "AL");
    EXPECT_FALSE(Showing(shell().signInPanel));
    EXPECT_TRUE(Showing(shell().mainMenuPanel));
    EXPECT_EQ(Credential("accessToken"), "A1");
    EXPECT_EQ(Credential("refreshToken"), "R1");
    // The tokens belong in the credential store only; a copy in the plain preferences would defeat
    // that.
    EXPECT_FALSE(preferences().HasKey("accessToken"));
    // The chain goes on: the game is registered and the badge event sent.
    EXPECT_EQ(SentTo("/vexlers/registergame").size(), 1u);
    EXPECT_EQ(SentTo("/vexlers/event").size(), 1u);
}

TEST_F(SignInTest, AFailedSignInShowsItsReasonEmptiesTheTokensAndEndsTheSignIn) {
    struct Case {
        // The answers to the sign-in and the profile requests; none holds the request until it fails.
        std::vector<std::optional<Reply>> login;
        // An empty list leaves the request to the session's default success, so a case that
        // scripts only the profile gets through the login first.
        std::vector<std::optional<Reply>> profile;
        std::string message;
    };
    // Each case ends with the message the player sees. A code inside the body matters only with
    // status 200: the answer with status 500 is reported by its status although it carries a code
    // too.
    const Case cases[] = {
        {{std::nullopt}, {}, "Timeout"},
        {{Reply{200, R"({"code":10504})", {}}}, {}, "Login Error: Invalid password"},
        {{Reply{500, R"({"code":10502})", {}}}, {}, "Login error: 500"},
        {{Reply{200, R"({"code": 10)", {}}}, {}, "Login Error: Unknown Error Code"},
        // An answer without an HTTP status line got through but carries no status.
        {{Reply{0, R"({"code":10500})", {}}}, {}, "Unspecified error"},
        {{}, {Reply{200, R"({"code":10603})", {}}}, "Get Profile Error: Invalid access token"},
        {{}, {Reply{503, "", {}}}, "Couldn't get Profile. (Error code: 503)"},
        // A profile request that does not get through ends the sign-in as well.
        {{}, {std::nullopt}, "Couldn't get Profile. (Error code: -1)"},
    };
    // One shell serves all the cases, so each also shows that the failure before it left the form
    // usable.
    StartShell();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // An older token is planted so that the check below proves the failure removes it, rather
        // than merely not storing a new one.
        EXPECT_TRUE(credentials().Set("accessToken", "OLD"));
        scripted = {{"/vexlers/login", c.login}, {"/vexlers/getprofile", c.profile}};
        // Without this, a message logged by an earlier case could satisfy the log check.
        test.log().Clear();
        SignInByForm();
        // Two frames deliver a scripted login answer and let the profile request go out.
        // FailPending then touches only requests still waiting, so the same sequence fits every
        // case: it fails the login, the profile or neither.
        test.Step(2);
        FailPending("/vexlers/login");
        test.Step(2);
        FailPending("/vexlers/getprofile");
        test.Step(2);
        EXPECT_EQ(TextAt(kErrorMessage), c.message);
        EXPECT_TRUE(test.log().Contains(c.message));
        EXPECT_EQ(Credential("accessToken"), "");
        EXPECT_EQ(Credential("refreshToken"), "");
        // The token is held in memory as well as in the store, and both copies have to go.
        EXPECT_EQ(WebComms::statics(engine()).accessToken, "");
        EXPECT_FALSE(WebComms::statics(engine()).loggingIn);
        EXPECT_FALSE(shell().loginLoading);
        // The loading panel fades rather than vanishing, so its alpha is read after a short wait.
        Wait(0.3);
        EXPECT_FLOAT_EQ(Alpha("BrelvoxShell/Windows/SignInPanel/Loading"), 0.f);
        shell().signInErrorPanel->Hide();
    }
}

TEST_F(SignInTest, AProfileThatDoesNotGetThroughIsLoggedAndTheLoadingPanelGoes) {
    StartShell();
    // One held answer is scripted. It is used up by the first profile request, so the second
    // sign-in gets the default success.
    scripted["/vexlers/getprofile"] = {std::nullopt};
    SignInByForm();
    // Three frames bring the login answer and send the profile request, which must be waiting
    // before it can be failed.
    test.Step(3);
    FailPending("/vexlers/getprofile");
    Wait(0.5);
    EXPECT_TRUE(test.log().Contains("Timeout on GetProfile()"));
    EXPECT_FLOAT_EQ(Alpha("BrelvoxShell/Windows/SignInPanel/Loading"), 0.f);
    // The player can go on: the next sign-in succeeds.
    shell().signInErrorPanel->Hide();
    SignInByForm();
    Wait(0.5);
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
}

// A transport that refuses every request at once, as one without a network or a platform address does.
class RefusingClient final : public platform::HttpClient {
  public:
    platform::HttpTransfer Get(std::string url, const platform::HttpHeaderList& = {}) override {
        return Refuse(std::move(url));
    }
    platform::HttpTransfer Post(std::string url, std::string, const platform::HttpHeaderList&) override {
        return Refuse(std::move(url));
    }

  private:
    // The request is completed before it is handed back, so the caller gets a transfer that is
    // already over. Code that expects the end to come in a later frame would miss it.
    static platform::HttpTransfer Refuse(std::string url) {
        auto request =
            std::make_shared<platform::HttpRequest>(platform::HttpRequest::Method::Post, std::move(url));
        request->Complete("Only http and https addresses can be requested", {}, {});
        return platform::HttpTransfer(std::move(request));
    }
};

TEST_F(SignInTest, ARequestRefusedAtOnceStillEndsTheSignInWithItsReason) {
    // This replaces the scripted client that the session's http pointer, SentTo and FailPending
    // work on, so none of them is used in this test.
    platform::Http::Of(engine()).Install(std::make_unique<RefusingClient>());
    StartShell();
    SignInByForm();
    Wait(0.5);
    // A refusal on the spot reads the same to the player as a connection that drops later.
    EXPECT_EQ(TextAt(kErrorMessage), "Timeout");
    EXPECT_FALSE(WebComms::statics(engine()).loggingIn);
    EXPECT_FLOAT_EQ(Alpha("BrelvoxShell/Windows/SignInPanel/Loading"), 0.f);
}

TEST_F(SignInTest, StoredTokensSignInAtStartUpBehindTheLoadingPanel) {
    // Both tokens must be stored before the shell starts, because it looks for them during
    // start-up.
    EXPECT_TRUE(credentials().Set("accessToken", "A0"));
    EXPECT_TRUE(credentials().Set("refreshToken", "R0"));
    // Holding the answer keeps the sign-in in progress, so the loading state can be checked before
    // it ends.
    scripted["/vexlers/refreshtoken"] = {std::nullopt};
    StartShell();
    // A fatal check, since the next line indexes the first request.
    ASSERT_EQ(SentTo("/vexlers/refreshtoken").size(), 1u);
    EXPECT_EQ(SentTo("/vexlers/refreshtoken")[0]->body, R"({"accessToken": "A0","refreshToken": "R0"})");
    EXPECT_TRUE(shell().autoLoginActive);
    EXPECT_GT(Alpha("BrelvoxShell/LoadingOverlay"), 0.f);
    EXPECT_FALSE(MainButtonShown());
    // Requests are numbered in the order sent, and the refresh is the first one of this run, so
    // its index is 0.
    http->Respond(0, 200, R"({"code":10900})");
    Wait(2.0);
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    EXPECT_TRUE(MainButtonShown());
    EXPECT_FLOAT_EQ(Alpha("BrelvoxShell/LoadingOverlay"), 0.f);
    EXPECT_EQ(TextAt(kBannerSub), "Ann Lee");
    // The stored pair is the one that signed in; it is not rewritten.
    EXPECT_EQ(Credential("accessToken"), "A0");
    // The profile is requested with the stored token A0; the refresh answer brought no new one.
    EXPECT_EQ(SentTo("/vexlers/getprofile")[0]->body, R"({"accessToken": "A0"})");
}

TEST_F(SignInTest, AFailedStoredTokenSignIn) {
    struct Case {
        std::optional<Reply> refresh;
        std::string message;
        // Tells whether the timeout line must be in the log. The check compares for equality, so
        // the line must also be absent when the server did answer.
        bool timeoutLine;
    };
    const Case cases[] = {
        {Reply{401, R"({"code":10903})", {}}, "Couldn't log in. (Error code: 401)", false},
        {Reply{200, R"({"code":10904})", {}}, "Error signing in! Try signing in manually.", false},
        {std::nullopt, "Couldn't log in. (Error code: -1)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The stored-token sign-in happens at start-up, so each case needs its own run of the app
        // with its own stores.
        shell_test::ShellSession fresh;
        EXPECT_TRUE(fresh.credentials().Set("accessToken", "A0"));
        EXPECT_TRUE(fresh.credentials().Set("refreshToken", "R0"));
        fresh.scripted["/vexlers/refreshtoken"] = {c.refresh};
        fresh.StartShell();
        // Does nothing in the first two cases, whose requests were answered during the two frames
        // of StartShell.
        fresh.FailPending("/vexlers/refreshtoken");
        fresh.Wait(2.0);
        EXPECT_EQ(fresh.TextAt(kErrorMessage), c.message);
        EXPECT_EQ(fresh.test.log().Contains("Timeout on RequestRefreshToken()"), c.timeoutLine);
        EXPECT_EQ(fresh.Credential("accessToken"), "");
        EXPECT_EQ(fresh.Credential("refreshToken"), "");
        EXPECT_FALSE(WebComms::statics(fresh.engine()).loggingIn);
        // The intro runs again: the button comes and the overlay's loading panel goes.
        EXPECT_TRUE(fresh.shell().brelvoxButton->visible);
    }
}

TEST_F(SignInTest, OnlyOneStoredTokenMeansNoAutomaticSignIn) {
    // Signing in by stored tokens needs the pair; with the access token missing, the shell greets
    // the player as a stranger and sends nothing.
    EXPECT_TRUE(credentials().Set("refreshToken", "R0"));
    StartShell();
    Wait(1.5);
    EXPECT_TRUE(SentTo("/vexlers/refreshtoken").empty());
    EXPECT_EQ(TextAt(kBannerMain), "Hello!");
    EXPECT_EQ(TextAt(kBannerSub), "Sign in to keep your badges");
}

TEST_F(SignInTest, TokensLeftInThePreferencesMoveIntoTheProtectedStorage) {
    // The tokens are placed in the plain preferences, and the shell has to move them at start-up.
    preferences().SetString("accessToken", "A0");
    preferences().SetString("refreshToken", "R0");
    StartShell();
    EXPECT_FALSE(preferences().HasKey("accessToken"));
    EXPECT_FALSE(preferences().HasKey("refreshToken"));
    EXPECT_EQ(Credential("accessToken"), "A0");
    EXPECT_EQ(Credential("refreshToken"), "R0");
    // The move comes before the automatic sign-in looks for tokens, so the moved pair is used in
    // this same run.
    EXPECT_EQ(SentTo("/vexlers/refreshtoken").size(), 1u);
}

TEST_F(SignInTest, SignOutForgetsTheAccessTokenButKeepsTheRefreshToken) {
    StartShell();
    SignInByForm();
    Wait(0.5);
    shell().SignOutButton_OnTap();
    EXPECT_FALSE(WebComms::LoggedIn(engine()));
    EXPECT_EQ(Credential("accessToken"), "");
    // R1 came with the login answer and outlives the sign-out, while the access token is emptied.
    EXPECT_EQ(Credential("refreshToken"), "R1");
    EXPECT_EQ(TextAt(kBannerMain), "Hello!");
    EXPECT_FALSE(Showing(shell().mainMenuPanel));
    EXPECT_TRUE(Showing(shell().signInPanel));
    // The next start-up does not try the refresh token alone.
    shell_test::ShellSession next;
    // Only credentials that exist are copied, so the next run gets the refresh token and no access
    // token.
    CarryStoresTo(next);
    next.StartShell();
    EXPECT_TRUE(next.SentTo("/vexlers/refreshtoken").empty());
}

TEST_F(SignInTest, TheMainButtonOpensAndClosesThePlayersMenu) {
    StartShell();
    SignInByForm();
    Wait(0.5);
    // A manual sign-in leaves the menu open, so it is closed first; otherwise the tap below would
    // not start from a closed menu.
    shell().CloseOverlay();
    shell().MainButton_OnTap();
    EXPECT_TRUE(Showing(shell().mainMenuPanel));
    EXPECT_TRUE(shell().overlayFade->darkened());
    EXPECT_EQ(TextAt(kBannerSub), "Ann Lee");
    // The same button works as a toggle: with the menu open it closes the menu and lifts the
    // darkened overlay.
    shell().MainButton_OnTap();
    EXPECT_FALSE(Showing(shell().mainMenuPanel));
    EXPECT_FALSE(shell().overlayFade->darkened());
}

TEST_F(SignInTest, HidingTheMainButtonDuringTheIntroStopsIt) {
    StartShell();
    // Short enough to land in the middle of the intro, which other tests give 1.5 seconds to
    // finish.
    Wait(0.3);
    shell().HideMainButton();
    // Longer than the intro needs, so a button that it still brought in would be visible by now.
    Wait(2.0);
    EXPECT_FALSE(MainButtonShown());
    // Showing it again plays the appear animation.
    shell().ShowMainButton();
    EXPECT_TRUE(MainButtonShown());
    EXPECT_EQ(shell().brelvoxButton->GetComponent<platform::Animator>()->currentState(), "LoginButtonAppear");
}

TEST_F(SignInTest, HidingTheMainButtonBeforeTheIntroLetsItEndHidden) {
    EXPECT_TRUE(credentials().Set("accessToken", "A0"));
    EXPECT_TRUE(credentials().Set("refreshToken", "R0"));
    // The held refresh keeps the sign-in running, so the intro has not begun when the button is
    // hidden.
    scripted["/vexlers/refreshtoken"] = {std::nullopt};
    StartShell();
    shell().HideMainButton();  // no intro runs yet: the sign-in with the stored tokens does
    shell().ShowMainButton();  // refused while the sign-in is in progress
    // The hide request is remembered here until the intro can act on it, and the refused show has
    // not cancelled it.
    EXPECT_TRUE(shell().suppressMainButton);
    http->Respond(0, 200, R"({"code":10900})");
    // Leaves time for the rest of the sign-in and the whole intro after it.
    Wait(6.0);
    EXPECT_FALSE(MainButtonShown());
    // The request counts for one intro only: it is cleared once the intro has ended with the
    // button hidden.
    EXPECT_FALSE(shell().suppressMainButton);
}

TEST_F(SignInTest, ASecondShellInANewSceneDestroysItselfAndTheFirstKeepsItsState) {
    StartShell();
    SignInByForm();
    Wait(0.5);
    BrelvoxUIManager* first = &shell();
    // The second scene holds the same template under the same name, so loading it brings a rival
    // shell into the running app.
    test.assets().Add("Scenes/Again.json", R"({"objects": [{"template": "Prefabs/Brelvox/BrelvoxShell",)"
                                           R"( "name": "BrelvoxShell"}]})");
    engine().scenes().LoadScene("Again");
    test.Step(3);
    // The pointer taken before the scene change must still be the instance, which shows that the
    // first shell outlives its scene and the newcomer does not take over.
    EXPECT_EQ(BrelvoxUIManager::Instance(engine()), first);
    EXPECT_EQ(engine().scenes().FindObjectsOfType<BrelvoxUIManager>().size(), 1u);
    // The sign-in and the initials on the button survive too, so the second shell did not reset
    // shared state before it went.
    EXPECT_TRUE(WebComms::LoggedIn(engine()));
    EXPECT_EQ(TextAt(kInitials), "AL");
}

}  // namespace
