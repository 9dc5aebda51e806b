// The ad manager and the ad places of the real shell template, over a scripted platform.

#include "ads/BrelvoxLayerAd.h"
#include "ads/DynamicAdManager.h"
#include "ads/DynamicPopupAd.h"
#include "ads/SiteSafetyDynamicAd.h"
#include "net/DeploymentSettings.h"
#include "net/ImageDownload.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Template.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIImage.h"
#include "shell/BXAdPopup.h"
#include "shell/ShellTest.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/OverlayFadeController.h"

using namespace Orvanne::Brelvox;
using shell_test::ShellTest;

namespace {

// A second place for the tray's ad, in the scene beside the shell.
const std::string kSiteAd =
    R"(, {"name": "Site", "components": [{"type": "SiteSafetyDynamicAd", "AdID": "1001",)"
    R"( "defaultText": "site default"}]})";

// Runs the ad manager and the ad places inside the started shell. The shortcuts dereference
// whatever they find without a check, so a test has to call StartShell before it uses them.
class AdsTest : public ShellTest {
  protected:
    DynamicAdManager& ads() { return *DynamicAdManager::Instance(engine()); }
    // The true takes inactive objects into the search. HideMainMenuAds switches the tray's object
    // off, and the tests still need to reach it then.
    BrelvoxLayerAd& tray() { return *engine().scenes().FindObjectOfType<BrelvoxLayerAd>(true); }
    DynamicPopupAd& popup() { return *engine().scenes().FindObjectOfType<DynamicPopupAd>(); }
    // Copies the bodies in the order they were sent, so an index taken from an earlier count
    // points at the first request made after that count.
    std::vector<std::string> AdBodies() const {
        std::vector<std::string> bodies;
        for (const auto* sent : SentTo("/vexlers/getad"))
            bodies.push_back(sent->body);
        return bodies;
    }
    // Runs past the search for placements and the answers and downloads it brings.
    void Settle() { Wait(1.0); }
};

TEST_F(AdsTest, TheAdsOfEveryPlaceAreFetchedAppliedAndTheirPicturesDownloaded) {
    // The extra scene object shares the id 1001 with the tray, while its own default text shows
    // whether an answer reached it.
    StartShell(kSiteAd);
    Settle();
    // Nobody is signed in yet, so the postal code goes out empty.
    EXPECT_EQ(AdBodies().front(), R"({"game": "orvannegames.pzr","adid": "1001","zip": ""})");
    EXPECT_NE(std::find(AdBodies().begin(), AdBodies().end(),
                        R"({"game": "orvannegames.pzr","adid": "2002","zip": ""})"),
              AdBodies().end());
    EXPECT_EQ(tray().loadedText, "Ad 1001");
    EXPECT_EQ(tray().loadedSponsorURL, "https://sponsor.test/1001");
    ASSERT_NE(tray().loadedMainImage, nullptr);
    EXPECT_EQ(tray().loadedMainImage->width(), 2);
    EXPECT_EQ(tray().image->texture, tray().loadedMainImage);
    // Both places of 1001 receive its answer.
    auto* site = engine().scenes().FindObjectOfType<SiteSafetyDynamicAd>();
    EXPECT_EQ(site->loadedText, "Ad 1001");
    EXPECT_EQ(popup().loadedText, "Ad 2002");
    EXPECT_EQ(popup().image->texture, popup().loadedMainImage);
}

TEST_F(AdsTest, MissingOrBlankMembersFallBackToThePlacesDefaults) {
    StartShell();
    Settle();
    const auto before = tray().loadedMainImage;
    // The answer is handed to the manager directly, without a request. It covers a text of one
    // space, an empty link and an address without a web scheme, and the blank members count as
    // missing.
    const auto parsed = platform::ParseJson(
        R"({"adid": "1001", "Text": " ", "SponsorURL": "", "URL": "not-a-web-address", "URL2": " "})");
    ads().ProcessReturnData(*parsed);
    Settle();
    EXPECT_EQ(tray().loadedText, tray().defaultText);
    EXPECT_EQ(tray().loadedSponsorURL, tray().defaultSponsorURL);
    EXPECT_EQ(tray().loadedMainImage, before);  // a link that is no web address is never fetched
    // The two pictures fall back differently: the main one stays as it was before the answer,
    // while the secondary one returns to the place's default.
    EXPECT_EQ(tray().loadedSecondaryImage, tray().defaultSecondaryImage);
    EXPECT_TRUE(test.log().Contains("processing: 1001"));
}

TEST_F(AdsTest, AfterASignInTheAdsAreAskedForAgainForThePlayersPostalCode) {
    StartShell();
    Settle();
    // The count before the sign-in is also the index of the first ad request after it, which is
    // the one checked below for the profile's postal code.
    const std::size_t before = AdBodies().size();
    SignInByForm();
    Settle();
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Warning, "User Logged In"));
    ASSERT_GT(AdBodies().size(), before);
    EXPECT_EQ(AdBodies()[before], R"({"game": "orvannegames.pzr","adid": "1001","zip": "98104"})");
}

TEST_F(AdsTest, NoAdIsAskedForWhileTheStoredTokenSignInRuns) {
    EXPECT_TRUE(credentials().Set("accessToken", "A0"));
    EXPECT_TRUE(credentials().Set("refreshToken", "R0"));
    // No reply is scripted for the refresh, so the sign-in hangs until the test answers it by
    // hand.
    scripted["/vexlers/refreshtoken"] = {std::nullopt};
    StartShell();
    Settle();
    EXPECT_TRUE(AdBodies().empty());
    // Index 0 also shows that the refresh was the first request to go out.
    http->Respond(0, 200, R"({"code":10900})");
    Settle();
    ASSERT_FALSE(AdBodies().empty());
    // The very first ad request already carries the postal code, so no round with an empty one was
    // sent ahead of it.
    EXPECT_EQ(AdBodies().front(), R"({"game": "orvannegames.pzr","adid": "1001","zip": "98104"})");
}

TEST_F(AdsTest, SignOutPutsEveryPlaceBackToItsDefaultsAndForgetsTheAnswers) {
    StartShell();
    SignInByForm();
    Settle();
    ASSERT_EQ(tray().loadedText, "Ad 1001");
    // Nothing is stepped after the tap: the places must be back at their defaults by the time the
    // call returns.
    shell().SignOutButton_OnTap();
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Warning, "User Logged Out"));
    EXPECT_EQ(tray().loadedText, tray().defaultText);
    EXPECT_EQ(tray().image->texture, tray().defaultMainImage);
    EXPECT_TRUE(ads().adData.empty());
    // The answers are dropped but the ids stay, since the places themselves are still in the
    // scene.
    EXPECT_EQ(ads().adIds, (std::vector<std::string>{"1001", "2002"}));
}

TEST_F(AdsTest, AnAnswerForAnIdNoPlaceHasYetIsKeptForThePlaceThatComesLater) {
    StartShell();
    Settle();
    ads().ProcessReturnData(*platform::ParseJson(R"({"adid": "3003", "Text": "Later"})"));
    // The new object carries an AdPlacementSearch beside its ad, so the place can be found
    // although it appears long after the first search.
    test.assets().Add("Prefabs/Later.json",
                      R"({"name": "Later", "components": [{"type": "SiteSafetyDynamicAd",)"
                      R"( "AdID": "3003"}, {"type": "AdPlacementSearch"}]})");
    engine().scenes().Instantiate(*engine().assets().Load<platform::Template>("Prefabs/Later"));
    Settle();
    // "Later" can come only from the answer handed over before this place existed, so the manager
    // must have kept it.
    EXPECT_EQ(engine().scenes().FindObjectOfType<SiteSafetyDynamicAd>()->loadedText, "Later");
}

TEST_F(AdsTest, TheFullScreenPopUpShowsOnlyForItsIdAndDarkensTheOverlay) {
    StartShell();
    Settle();
    ads().ShowFullScreenAd("9999");
    EXPECT_TRUE(test.log().Contains(platform::LogLevel::Warning, "No full-screen ad found for: 9999"));
    ads().ShowFullScreenAd("1001");  // the tray's id: a tray is no full-screen pop-up
    EXPECT_FALSE(ads().FullScreenAdIsActive());
    ads().ShowFullScreenAd("2002");
    EXPECT_TRUE(ads().FullScreenAdIsActive());
    EXPECT_TRUE(shell().overlayFade->darkened());
    popup().Visit_OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://sponsor.test/2002"});
    // Closing through the shell has to end the ad as well as the darkening. A pop-up left active
    // behind a clear overlay would still count as showing.
    shell().CloseOverlay();
    EXPECT_FALSE(ads().FullScreenAdIsActive());
    EXPECT_FALSE(shell().overlayFade->darkened());
}

TEST_F(AdsTest, ABadgeOverAFullScreenAdBringsItsCloserAndClosingTheAdKeepsTheBadgesDarkener) {
    StartShell();
    Settle();
    ads().ShowFullScreenAd("2002");
    test.Step();
    EXPECT_FALSE(popup().windowCloser->activeSelf());
    // The badge now lies over the ad, and this is when the ad's own closer has to appear.
    shell().ShowOfflineBronzeBadge();
    test.Step();
    EXPECT_TRUE(popup().windowCloser->activeSelf());
    popup().HideAd();
    EXPECT_FALSE(popup().windowCloser->activeSelf());
    // Ad and badge share one darkener. Hiding the ad must not clear it while the badge is still
    // open.
    EXPECT_TRUE(shell().overlayFade->darkened());
}

TEST_F(AdsTest, TheTrayOpensAndClosesWithItsArrowAndOpensTheAdWindow) {
    StartShell();
    Settle();
    Wait(2.0);  // the shell opens the trays two seconds after start-up
    // The arrow is mirrored through the sign of its horizontal scale: 1 while the tray is open, -1
    // while it is closed.
    const auto arrow = [&] {
        return tray().arrowImage->transform().localScale().x;
    };
    EXPECT_TRUE(Showing(tray().panel));
    EXPECT_FLOAT_EQ(arrow(), 1.f);
    tray().TrayButton_OnTap();
    EXPECT_FALSE(Showing(tray().panel));
    EXPECT_FLOAT_EQ(arrow(), -1.f);
    tray().TrayButton_OnTap();
    EXPECT_TRUE(Showing(tray().panel));

    // The window takes over what the tray has loaded: its text, its sponsor link and, as the
    // zoomed picture, its secondary image.
    tray().OnInteract();
    EXPECT_TRUE(Showing(shell().dynamicAdPopup->popupPanel));
    EXPECT_EQ(TextAt("BrelvoxShell/Windows/AdPopup/Description"), "Ad 1001");
    EXPECT_EQ(shell().dynamicAdPopup->zoomImage->texture, tray().loadedSecondaryImage);
    shell().dynamicAdPopup->VisitLink_OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://sponsor.test/1001"});
}

TEST_F(AdsTest, ATrayWhosePictureFailedToDownloadStaysClosedAndSponsorLinksMustBeWebLinks) {
    StartShell();
    Settle();
    // One answer carries two separate problems: a picture that cannot be downloaded and a sponsor
    // link with a file scheme.
    ads().ProcessReturnData(*platform::ParseJson(R"({"adid": "1001", "URL": "https://img.test/missing.png",)"
                                                 R"( "SponsorURL": "file:///etc/passwd"})"));
    Settle();
    EXPECT_TRUE(test.log().ContainsFragment("Problem downloading image: "));
    // A download that was tried and failed leaves no picture at all, unlike an address that is not
    // fetched, which leaves the old picture in place.
    EXPECT_EQ(tray().loadedMainImage, nullptr);
    // The tray is closed first, so that the panel checked below could be showing only if OpenAd
    // had opened it.
    tray().CloseAd();
    tray().OpenAd();
    EXPECT_FALSE(Showing(tray().panel));
    tray().OnTap();
    EXPECT_TRUE(opened.empty());
}

// An ad's picture has a badge's limits: one from a silent host is given up after the time-out (its
// transfer dropped), and one that declares more pixels than the settings allow is refused.
TEST_F(AdsTest, APictureTooSlowOrTooLargeIsLeftOut) {
    StartShell();
    Settle();
    // The count is the index the picture's request will get, as the answer is handed over without
    // a request of its own.
    const std::size_t before = http->sent().size();
    ads().ProcessReturnData(
        *platform::ParseJson(R"({"adid": "1001", "URL": "https://img.test/silent.png"})"));
    Wait(Orvanne::Net::ImageDownload::kTimeOutSeconds + 1.0);
    ASSERT_GT(http->sent().size(), before);
    EXPECT_TRUE(http->sent()[before].request->aborted());
    EXPECT_EQ(tray().loadedMainImage, nullptr);
    EXPECT_TRUE(
        test.log().Contains(platform::LogLevel::Warning, "Problem downloading image: no answer within 30 s"));

    // The limit is lowered only now, so the pictures loaded at start-up were not affected. The 2 x
    // 2 picture has 4 pixels, one too many.
    engine().Service<Orvanne::Net::DeploymentSettings>().maxImagePixels = 3;
    ads().ProcessReturnData(*platform::ParseJson(R"({"adid": "1001", "URL": "https://img.test/large.png"})"));
    Settle();
    EXPECT_EQ(tray().loadedMainImage, nullptr);
    EXPECT_TRUE(
        test.log().Contains(platform::LogLevel::Warning,
                            "Problem downloading image: the image is 2x2 pixels, more than the 3 allowed"));
}

TEST_F(AdsTest, HidingTheMainMenuAdsTakesTheTrayAwayUntilItOpensAgain) {
    StartShell();
    Settle();
    ads().HideMainMenuAds();
    EXPECT_FALSE(tray().sceneObject().activeSelf());
    ads().ShowMainMenuAds(0.f);
    // Even with a delay of 0 the test allows one frame for the tray to come back.
    test.Step();
    EXPECT_TRUE(tray().sceneObject().activeSelf());
}

// A run that starts before the start-up's tray has come out puts it away for good: the delayed opening
// must not bring it over the minigame.
TEST_F(AdsTest, ATrayHiddenBeforeItsDelayedOpeningStaysAway) {
    StartShell();
    Settle();
    // Settle has let about one second pass, so the hiding comes before the opening that is due two
    // seconds after start-up.
    ads().HideMainMenuAds();
    Wait(3.0);  // past the two seconds after start-up the tray waits for
    EXPECT_FALSE(tray().sceneObject().activeSelf());
    ads().ShowMainMenuAds(1.f);
    // The same rule holds for an opening asked for by hand: hiding cancels one that is still
    // waiting out its delay of 1 s, and the wait of 2 s runs well past it.
    ads().HideMainMenuAds();
    Wait(2.0);
    EXPECT_FALSE(tray().sceneObject().activeSelf());
}

}  // namespace
