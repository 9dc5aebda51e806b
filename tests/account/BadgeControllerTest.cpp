#include "AccountTest.h"
#include "account/BadgeController.h"
#include "net/DeploymentSettings.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

using namespace Orvanne::Brelvox;
using account_test::AccountTest;
using account_test::kTinyPng;

namespace {

class BadgeControllerTest : public AccountTest {
  protected:
    void Add(const std::string& title, const std::string& image) {
        BadgeController::AddNewBadge(engine(), title, "desc", title + "-es", "desc-es", image);
    }
    std::vector<std::shared_ptr<Badge>>& queue() {
        return BadgeController::CreateInstance(engine()).currentBadgesQueue;
    }
    bool loading() { return BadgeController::statics(engine()).loadingBadges; }
};

TEST_F(BadgeControllerTest, AWebImageIsDownloadedAndTheBadgeQueuedOnceItHasLoaded) {
    Add("Issue Spotter", "https://cdn.test/badges/issueSpotter.png");
    EXPECT_TRUE(loading());
    EXPECT_TRUE(queue().empty());
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_TRUE(http->last().isGet());
    http->Respond(0, 200, kTinyPng);
    test.Step();
    ASSERT_EQ(queue().size(), 1u);
    ASSERT_TRUE(queue()[0]->image);
    EXPECT_EQ(queue()[0]->image->width(), 2);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(test.log().Contains("Loaded new badge: Issue Spotter"));
}

TEST_F(BadgeControllerTest, AFailedDownloadStillQueuesTheBadgeWithoutAnImage) {
    Add("A", "https://cdn.test/a.png");
    http->Respond(0, 404, "missing");
    Add("B", "https://cdn.test/b.png");
    http->Respond(1, 200, "not an image");
    test.Step();
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_FALSE(queue()[0]->image);
    EXPECT_FALSE(queue()[1]->image);
    EXPECT_TRUE(test.log().Contains("Problem downloading badge image: HTTP/1.1 404 Not Found"));
    EXPECT_TRUE(test.log().ContainsFragment("Problem downloading badge image: "));
}

// An image larger than the settings allow, or one that never arrives, leaves the badge without it.
TEST_F(BadgeControllerTest, AnImageTooLargeOrTooSlowIsLeftOutOfItsBadge) {
    engine().Service<Orvanne::Net::DeploymentSettings>().maxImagePixels = 3;
    Add("Large", "https://cdn.test/large.png");
    http->Respond(0, 200, kTinyPng);  // 2x2
    Add("Slow", "https://cdn.test/slow.png");
    test.StepSeconds(BadgeController::kImageTimeOutSeconds + 1.f);
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_FALSE(queue()[0]->image);
    EXPECT_FALSE(queue()[1]->image);
    EXPECT_TRUE(http->last().request->aborted());
    EXPECT_EQ(test.log().Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "Problem downloading badge image: the image is 2x2 pixels, more than the 3 allowed",
                  "Problem downloading badge image: no answer within 30 s"}));
}

TEST_F(BadgeControllerTest, AResourcePathLoadsTheGamesOwnImageOrNone) {
    test.assets().Add("Badges/issueSpotter.png", kTinyPng);
    Add("Found", "Badges/issueSpotter");
    Add("Missing", "Badges/none");
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_TRUE(queue()[0]->image);
    EXPECT_FALSE(queue()[1]->image);
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(BadgeControllerTest, OnlyRealWebAddressesAreFetchedAndPathsOutsideTheAssetsAreRefused) {
    test.assets().Add("Badges/http-badge.png", kTinyPng);
    Add("Named like a link", "Badges/http-badge");  // holds "http" but is a resource path
    Add("Escaping", "../../etc/http-secret");
    Add("Other scheme", "ftp://cdn.test/http.png");
    Add("None", "");
    EXPECT_TRUE(http->sent().empty());
    ASSERT_EQ(queue().size(), 4u);
    EXPECT_TRUE(queue()[0]->image);
    EXPECT_FALSE(queue()[1]->image);
    EXPECT_FALSE(queue()[2]->image);
    EXPECT_FALSE(queue()[3]->image);
    EXPECT_EQ(test.log().Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "Refused the badge image \"../../etc/http-secret\": the path would leave the asset root",
                  "Refused the badge image \"ftp://cdn.test/http.png\": the path holds a colon"}));
}

TEST_F(BadgeControllerTest, BadgesQueueInTheOrderTheirImagesFinishAndTheFlagStaysUntilTheLastHasLoaded) {
    Add("Slow", "https://cdn.test/slow.png");
    Add("Fast", "https://cdn.test/fast.png");
    http->Respond(1, 200, kTinyPng);
    test.Step();
    EXPECT_TRUE(loading()) << "\"Slow\" still loads";
    http->Respond(0, 200, kTinyPng);
    test.Step();
    EXPECT_FALSE(loading());
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_EQ(queue()[0]->title, "Fast");
    EXPECT_EQ(queue()[1]->title, "Slow");
}

TEST_F(BadgeControllerTest, TheOldestBadgeIsShownUntilConfirmed) {
    EXPECT_FALSE(BadgeController::GetLatestBadge(engine()));
    EXPECT_TRUE(test.log().Contains("Found no badges: "));
    Add("First", "");
    Add("Second", "");
    const auto shown = BadgeController::GetLatestBadge(engine());
    EXPECT_EQ(BadgeController::GetLatestBadge(engine()), shown);
    EXPECT_EQ(shown->title, "First");
    EXPECT_EQ(test.log().Count("Found a badge: First"), 2u);

    BadgeController::ConfirmedViewedBadge(engine(), nullptr);
    auto stranger = std::make_shared<Badge>("First", "desc", "First-es", "desc-es", nullptr);
    BadgeController::ConfirmedViewedBadge(engine(), stranger);  // equal texts, another badge
    EXPECT_EQ(queue().size(), 2u);
    BadgeController::ConfirmedViewedBadge(engine(), shown);
    EXPECT_TRUE(test.log().Contains("Confirmed: Orvanne.Brelvox.Badge"));
    BadgeController::ConfirmedViewedBadge(engine(), shown);
    EXPECT_EQ(test.log().Count("Confirmed: Orvanne.Brelvox.Badge"), 1u);
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0]->title, "Second");
}

TEST_F(BadgeControllerTest, AskingAnEmptyStoreMakesItAndItSurvivesSceneChanges) {
    EXPECT_FALSE(BadgeController::statics(engine()).instance);
    EXPECT_FALSE(BadgeController::CheckForQueuedBadges(engine()));
    BadgeController* store = BadgeController::statics(engine()).instance.get();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->sceneObject().name(), "BadgeControllerGhost");
    EXPECT_EQ(store->sceneObject().scene(), &engine().scenes().persistentScene());
    EXPECT_EQ(&BadgeController::CreateInstance(engine()), store);
    Add("A", "");
    EXPECT_TRUE(BadgeController::CheckForQueuedBadges(engine()));
}

}  // namespace
