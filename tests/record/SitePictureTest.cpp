// The debrief's small pictures of a minigame: the real traffic control phase 1 template, set up with its
// advance sign as the issue, drawn again through the offscreen device with the issue part ringed and a
// wrong tap on the work crew crossed.

#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/render/ImageDecoder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/RawImage.h"
#include "record/DebriefRow.h"
#include "record/MinigameRecord.h"
#include "record/RecordFixture.h"
#include "record/RecordTypes.h"
#include "record/SitePicture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using record_testing::ReadAsset;

namespace {

// The view is 1280 by 720, so the picture is 0.3 of it both ways; kScale comes from the widths
// alone and holds only while the proportions match.
constexpr int kWidth = 384;
constexpr int kHeight = 216;
// The picture's pixels per view pixel.
constexpr float kScale = 384.f / 1280.f;

// Googletest makes a fresh fixture for each test, and a fatal failure in SetUp keeps the test body
// from running, so the bodies use minigame and underlay without checking them.
class SitePictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types have to be known before the templates are instantiated, and the
        // sprites and scenes added before they are loaded.
        game_testing::RegisterGameSceneTypes(test->types());
        RegisterRecordTypes(test->types());
        ImageDecoder::RegisterLoaders(test->assets());
        const std::filesystem::path root(BRELVOX_ASSETS_DIR);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sprites")) {
            if (entry.is_regular_file())
                test.assets().Add(std::filesystem::relative(entry.path(), root).string(),
                                  ReadAsset(std::filesystem::relative(entry.path(), root).string()));
        }
        for (const char* path : {"ScenePrefabs/TRAFFIC_CONTROL/Phase1/scene.json",
                                 "ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json"})
            test.assets().Add(path, ReadAsset(path));
        const auto background =
            test->assets().Load<Template>("ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground");
        const auto site = test->assets().Load<Template>("ScenePrefabs/TRAFFIC_CONTROL/Phase1/scene");
        ASSERT_TRUE(background && site);
        underlay = test->scenes().Instantiate(*background).get();
        SceneObject* made = test->scenes().Instantiate(*site).get();
        ASSERT_TRUE(made && underlay);
        minigame = made->GetComponent<OrderedTapsMinigame>();
        ASSERT_NE(minigame, nullptr);
        minigame->ActivateGame();
        minigame->InitAllIssueParts(0);  // the advance sign
        test.Step();
    }

    // The share of the picture's pixels near `colour` inside `area` (picture pixels).
    static int PixelsLike(const Texture& picture, const Rect& area, std::array<int, 3> colour) {
        // The result is a number of pixels, not a fraction, so the tests' thresholds belong to
        // this picture size. The bounds are cut to the picture: an area hanging over an edge reads
        // nothing outside the buffer.
        int count = 0;
        for (int y = std::max(0, int(area.y)); y < std::min(picture.height(), int(area.y + area.height));
             ++y) {
            for (int x = std::max(0, int(area.x)); x < std::min(picture.width(), int(area.x + area.width));
                 ++x) {
                // Rows follow one another with four bytes a pixel: x 33, y 111 in a picture 384
                // wide is pixel 42657, byte 170628.
                const std::uint8_t* p = &picture.pixels()[std::size_t(y * picture.width() + x) * 4];
                // Each channel may be off by up to 39, and alpha is not looked at. For the ring's
                // green of 214 that accepts 175 to 253, for the cross's green of 31 it accepts 0
                // to 70, so no pixel counts as both colours.
                if (std::abs(p[0] - colour[0]) < 40 && std::abs(p[1] - colour[1]) < 40 &&
                    std::abs(p[2] - colour[2]) < 40)
                    ++count;
            }
        }
        return count;
    }

    // From view pixels to picture pixels: the sign at (110, 370) and 140 wide comes to (33, 111)
    // and 42 wide.
    static Rect Scaled(const Rect& view) {
        return {view.x * kScale, view.y * kScale, view.width * kScale, view.height * kScale};
    }

    testing_support::TestEngine test{1.0 / 60.0};
    SceneObject* underlay = nullptr;
    OrderedTapsMinigame* minigame = nullptr;
};

TEST_F(SitePictureTest, KeepsTheSpritesTheMinigameShowsWhereTheyAreDrawn) {
    const SitePicture picture = SitePicture::Of(*minigame, underlay);
    // The road, the roadside over it, and one situation of each part in play (the flagger may bring in
    // its advance sign).
    std::size_t parts = 0;
    // Null entries are left out, so the scene should hold the two backgrounds plus one layer per
    // part present.
    for (const Ref<IssuePart>& part : minigame->issueParts)
        if (part) ++parts;
    ASSERT_EQ(picture.scene().size(), 2 + parts);
    EXPECT_EQ(picture.scene()[0].sprite->path(), "TrafficControl/TrafficControlBackground");
    EXPECT_EQ(picture.scene()[1].sprite->path(), "Inspection/TrafficControl/Phase1/SceneView");
    for (const std::size_t i : {0u, 1u}) {
        const Rect& whole = picture.scene()[i].area;
        EXPECT_NEAR(whole.x, 0.f, 0.5f);
        EXPECT_NEAR(whole.y, 0.f, 0.5f);
        EXPECT_NEAR(whole.width, 1280.f, 0.5f);
        EXPECT_NEAR(whole.height, 720.f, 0.5f);
    }
    // The catalogue puts the advance sign at (110, 370), 140 x 180, and its plan image there too.
    const auto sign = picture.taps().find("AdvanceSign");
    ASSERT_NE(sign, picture.taps().end());
    EXPECT_NEAR(sign->second.x, 110.f, 0.5f);
    EXPECT_NEAR(sign->second.y, 370.f, 0.5f);
    EXPECT_NEAR(sign->second.width, 140.f, 0.5f);
    ASSERT_FALSE(picture.plan().empty());
    EXPECT_EQ(picture.plan()[0].sprite->path(), "Inspection/TrafficControl/Phase1/PlanView");
    // Looked up by path, since only the plan's first layer has a fixed place here.
    const auto image = std::find_if(picture.plan().begin(), picture.plan().end(), [](const auto& layer) {
        return layer.sprite->path() == "Inspection/TrafficControl/Phase1/Plan_AdvanceSign";
    });
    ASSERT_NE(image, picture.plan().end());
    EXPECT_NEAR(image->area.x, 110.f, 0.5f);
    EXPECT_NEAR(image->area.y, 370.f, 0.5f);
}

TEST_F(SitePictureTest, RingsTheIssueOnBothPicturesAndCrossesAWrongTapOnTheScene) {
    const SitePicture picture = SitePicture::Of(*minigame, underlay);
    const auto scene = picture.Scene(kWidth, kHeight, "AdvanceSign", "WorkCrew");
    const auto plan = picture.Plan(kWidth, kHeight, "AdvanceSign");
    ASSERT_TRUE(scene && plan);
    EXPECT_EQ(scene->width(), kWidth);
    EXPECT_EQ(scene->height(), kHeight);
    const std::array<int, 3> ring{255, 214, 0}, cross{219, 31, 31};
    // The ring runs round the sign's tap area; the cross stands in the middle of the crew's.
    const Rect sign = Scaled(picture.taps().at("AdvanceSign"));
    // Eight pixels wider on each side than the scaled sign, so a line drawn just outside the tap
    // area is counted: x 33 and width 42 become 25 and 58.
    const Rect band{sign.x - 8, sign.y - 8, sign.width + 16, sign.height + 16};
    EXPECT_GT(PixelsLike(*scene, band, ring), 60);
    EXPECT_GT(PixelsLike(*plan, band, ring), 60);
    const Rect crew = Scaled(picture.taps().at("WorkCrew"));
    // A 16 by 16 square, 256 pixels, centred where the strokes of the cross meet.
    const Rect middle{crew.x + crew.width / 2 - 8, crew.y + crew.height / 2 - 8, 16, 16};
    EXPECT_GT(PixelsLike(*scene, middle, cross), 20);
    EXPECT_EQ(PixelsLike(*plan, middle, cross), 0) << "the tap is marked on the scene only";
    // Without a wrong tap the same square has no such red, so the red counted above comes from the
    // cross and not from the crew's sprite.
    EXPECT_EQ(PixelsLike(*picture.Scene(kWidth, kHeight, "AdvanceSign", ""), middle, cross), 0);
}

TEST_F(SitePictureTest, ADebriefRowShowsBothPicturesAndHidesThemWithoutOne) {
    // A lambda run on the spot, because a fatal assertion cannot be used where a value is
    // returned; a template that fails to load gives nullptr and is caught by the assertion below.
    const auto placed = [&] {
        test.assets().Add("Prefabs/Debrief/Row.json", ReadAsset("Prefabs/Debrief/Row.json"));
        const auto row = test->assets().Load<Template>("Prefabs/Debrief/Row");
        return row ? test->scenes().Instantiate(*row).get() : nullptr;
    }();
    ASSERT_NE(placed, nullptr);
    DebriefRow& row = *placed->GetComponent<DebriefRow>();
    MinigameRecord record;
    record.issuePart = "AdvanceSign";
    record.outcome = MinigameOutcome::WrongTap;
    record.tappedPart = "WorkCrew";
    record.picture = std::make_shared<SitePicture>(SitePicture::Of(*minigame, underlay));
    row.Show(record, 1, nullptr);
    for (const RawImage* shown : {row.planPicture.get(), row.scenePicture.get()}) {
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->sceneObject().activeSelf());
        EXPECT_TRUE(shown->texture);
    }
    // The same row is shown again, so the second call has to hide pictures that the first one made
    // visible.
    record.picture.reset();
    row.Show(record, 1, nullptr);
    EXPECT_FALSE(row.planPicture->sceneObject().activeSelf());
    EXPECT_FALSE(row.scenePicture->sceneObject().activeSelf());
}

}  // namespace
