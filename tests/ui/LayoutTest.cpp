#include "platform/render/Camera.h"
#include "platform/system/Screen.h"
#include "platform/ui/CameraViewport.h"
#include "platform/ui/FitGridLayout.h"
#include "platform/ui/UiLayout.h"
#include "ui/UiFixture.h"

using namespace platform;

namespace {

class Layout : public ui_testing::UiFixture {};

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    SceneObject& panel = Element("Panel", {100.f, 50.f}, {400.f, 200.f});
    SceneObject& corner = test->scenes().CreateObject("Corner", panel.transform());
    auto& layout = corner.AddComponent<LayoutRectangle>();
    layout.SetAnchors({1.f, 1.f}, {1.f, 1.f});
    layout.SetPivot({1.f, 1.f});
    layout.SetSizeDelta({40.f, 20.f});
    layout.SetAnchoredPosition({-10.f, -5.f});
    // The panel's top-right corner is (200, 100) in its frame; the element hangs from there.
    EXPECT_EQ(corner.transform().localPosition(), (Vector3{190.f, 95.f, 0.f}));
    EXPECT_EQ(layout.rect(), (Rect{-40.f, -20.f, 40.f, 20.f}));
    EXPECT_EQ(corner.transform().position(), (Vector3{290.f, 145.f, 0.f}));

    SceneObject& band = test->scenes().CreateObject("Band", panel.transform());
    auto& stretch = band.AddComponent<LayoutRectangle>();
    stretch.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    stretch.SetPivot({0.5f, 0.f});
    stretch.SetSizeDelta({-20.f, 30.f});
    EXPECT_EQ(stretch.size(), (Vector2{380.f, 30.f}));
    EXPECT_EQ(band.transform().localPosition(), (Vector3{0.f, -100.f, 0.f}));
}

TEST_F(Layout, TheCanvasFitsTheScreenAndGrowsAlongTheLongerSide) {
    auto& c = *canvas->GetComponent<UICanvas>();
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    };
    for (const Case k : {Case{1280, 720, 1.f, {1280.f, 720.f}}, Case{2560, 1440, 2.f, {1280.f, 720.f}},
                         Case{1280, 800, 1.f, {1280.f, 800.f}}, Case{1024, 768, 0.8f, {1280.f, 960.f}}}) {
        test->Service<Screen>().SetSize(k.width, k.height);
        EXPECT_FLOAT_EQ(c.scaleFactor(), k.scale) << k.width << "x" << k.height;
        EXPECT_EQ(c.size(), k.size) << k.width << "x" << k.height;
    }
    EXPECT_EQ(c.ScreenToCanvas({512.f, 384.f}), Vector2::zero());
    EXPECT_EQ(c.CanvasToScreen({100.f, 0.f}), (Vector2{592.f, 384.f}));
}

TEST_F(Layout, AnElementAnchoredToAnEdgeFollowsItWhenTheScreenChangesAndKeepsItsAnchoredPosition) {
    SceneObject& badge = Element("Badge", {0.f, 0.f}, {50.f, 50.f});
    auto& layout = *badge.GetComponent<LayoutRectangle>();
    layout.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    layout.SetAnchoredPosition({30.f, -30.f});
    EXPECT_EQ(badge.transform().position(), (Vector3{-610.f, 330.f, 0.f}));
    test->Service<Screen>().SetSize(1280, 1000);
    UiLayout::EnsureCurrent(test.engine());
    EXPECT_EQ(badge.transform().position(), (Vector3{-610.f, 470.f, 0.f}));
    EXPECT_EQ(layout.anchoredPosition(), (Vector2{30.f, -30.f}));
    // Moving the transform moves the element.
    badge.transform().SetLocalPosition({-600.f, 480.f, 0.f});
    EXPECT_EQ(layout.anchoredPosition(), (Vector2{40.f, -20.f}));
}

struct ScaleCase {
    const char* name;
    UICanvas::ScreenMatchMode mode;
    float match;
    int width, height;
    float scale;
};

class CanvasScaling : public Layout, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, TheReferenceResolutionMeetsTheScreenAsTheModeSays) {
    const ScaleCase& k = GetParam();
    auto& c = *canvas->GetComponent<UICanvas>();
    c.SetScreenMatchMode(k.mode);
    c.SetMatchWidthOrHeight(k.match);
    test->Service<Screen>().SetSize(k.width, k.height);
    EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-4f);
    EXPECT_NEAR(c.size().x, static_cast<float>(k.width) / k.scale, 0.05f);
    EXPECT_NEAR(c.size().y, static_cast<float>(k.height) / k.scale, 0.05f);
    EXPECT_NEAR(c.CanvasToScreen({100.f, 0.f}).x, static_cast<float>(k.width) / 2.f + 100.f * k.scale, 0.01f);
}

using Mode = UICanvas::ScreenMatchMode;
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScaleCase{"ExpandPortrait", Mode::Expand, 0.f, 1080, 2400, 0.84375f},
                      ScaleCase{"ShrinkPortrait", Mode::Shrink, 0.f, 1080, 2400, 2400.f / 720.f},
                      ScaleCase{"MatchWidthPortrait", Mode::MatchWidthOrHeight, 0.f, 1080, 2400, 0.84375f},
                      ScaleCase{"MatchHeightWide", Mode::MatchWidthOrHeight, 1.f, 2400, 1080, 1.5f},
                      ScaleCase{"BlendTreatsWideAndTallAlike", Mode::MatchWidthOrHeight, 0.5f, 2560, 720,
                                1.41421f},
                      ScaleCase{"BlendOutOfRangeIsHeld", Mode::MatchWidthOrHeight, 3.f, 2400, 1080, 1.5f},
                      ScaleCase{"ReferenceSize", Mode::MatchWidthOrHeight, 0.5f, 1280, 720, 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, ASafeAreaRectangleKeepsItsControlsClearOfTheNotch) {
    test->Service<Screen>().SetSize(2400, 1080);
    // A notch on the left and a bar along the bottom, in screen pixels.
    test->Service<Screen>().SetSafeArea(Rect{120.f, 60.f, 2160.f, 1020.f});
    SceneObject& safe = test->scenes().CreateObject("Safe", canvas->transform());
    auto& area = safe.AddComponent<LayoutRectangle>();
    area.SetFollowsSafeArea(true);
    area.SetSizeDelta({0.f, 0.f});
    SceneObject& pause = Element("Pause", {0.f, 0.f}, {80.f, 80.f}, &safe);
    auto& button = *pause.GetComponent<LayoutRectangle>();
    button.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    button.SetPivot({0.f, 1.f});
    UiLayout::EnsureCurrent(test.engine());

    const UICanvas& c = *canvas->GetComponent<UICanvas>();
    // The canvas is 1600 x 720 units at 1.5 pixels a unit; the safe area 1440 x 680 from (-720, -320).
    EXPECT_EQ(area.size(), (Vector2{1440.f, 680.f}));
    EXPECT_EQ(safe.transform().position(), (Vector3{0.f, 20.f, 0.f}));
    const Vector3 corner = pause.transform().position();
    EXPECT_EQ(c.CanvasToScreen({corner.x, corner.y}), (Vector2{120.f, 1080.f}));

    test->Service<Screen>().SetSafeArea(std::nullopt);
    UiLayout::EnsureCurrent(test.engine());
    EXPECT_EQ(area.size(), c.size());
    const Vector3 moved = pause.transform().position();
    EXPECT_EQ(c.CanvasToScreen({moved.x, moved.y}), (Vector2{0.f, 1080.f}));
}

class Grid : public Layout {
  protected:
    Grid() {
        SceneObject& row = test->scenes().CreateObject("Panels", canvas->transform());
        auto& area = row.AddComponent<LayoutRectangle>();
        area.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        area.SetSizeDelta({0.f, 0.f});
        grid = &row.AddComponent<FitGridLayout>();
        grid->spacing = {20.f, 20.f};
        for (const char* name : {"Engine", "Toolkit", "Tweeners"}) {
            SceneObject& panel = Element(name, {0.f, 0.f}, {400.f, 480.f}, &row);
            panel.GetComponent<LayoutRectangle>()->SetAnchors({0.f, 0.f}, {0.f, 0.f});
            panels.push_back(&panel.transform());
        }
    }
    Vector2 At(int i) const { return {panels[i]->position().x, panels[i]->position().y}; }

    FitGridLayout* grid;
    std::vector<Transform*> panels;
};

TEST_F(Grid, ARowOnALandscapeScreenAndTwoRowsOnAPortraitOne) {
    UiLayout::Run(test.engine());
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_NEAR(grid->scale(), 1280.f / 1240.f, 1e-4f);
    EXPECT_NEAR(At(0).x, -420.f * grid->scale(), 0.01f);
    EXPECT_NEAR(At(1).x, 0.f, 0.01f);
    EXPECT_NEAR(At(2).y, 0.f, 0.01f);
    EXPECT_EQ(panels[0]->localScale(), (Vector3{grid->scale(), grid->scale(), 1.f}));

    auto& c = *canvas->GetComponent<UICanvas>();
    c.SetScreenMatchMode(UICanvas::ScreenMatchMode::MatchWidthOrHeight);
    c.SetMatchWidthOrHeight(1.f);
    test->Service<Screen>().SetSize(1080, 1920);
    UiLayout::EnsureCurrent(test.engine());
    // 405 x 720 canvas units: two columns let the panels be larger than one or three.
    EXPECT_EQ(grid->columns(), 2);
    EXPECT_NEAR(grid->scale(), 405.f / 820.f, 1e-3f);
    const float pitch = 420.f * grid->scale();
    EXPECT_NEAR(At(0).x, -pitch / 2.f, 0.01f);
    EXPECT_NEAR(At(1).x, pitch / 2.f, 0.01f);
    EXPECT_NEAR(At(0).y, (500.f * grid->scale()) / 2.f, 0.01f);
    // The last row, not full, is centred.
    EXPECT_NEAR(At(2).x, 0.f, 0.01f);
    EXPECT_NEAR(At(2).y, -(500.f * grid->scale()) / 2.f, 0.01f);

    grid->maximumScale = 0.25f;
    panels[1]->sceneObject().SetActive(false);
    grid->Arrange();
    // Two panels stack in one column, held at a quarter of their size.
    EXPECT_EQ(grid->columns(), 1);
    EXPECT_FLOAT_EQ(grid->scale(), 0.25f);
    EXPECT_NEAR(At(2).x, 0.f, 0.01f);
    EXPECT_NEAR(At(2).y, -62.5f, 0.01f);
}

TEST_F(Layout, ACameraDrawsWhereItsViewportElementIsLaidOut) {
    SceneObject& view = Element("SiteView", {0.f, 0.f}, {0.f, 0.f});
    auto& layout = *view.GetComponent<LayoutRectangle>();
    layout.SetAnchors({0.f, 0.f}, {1.f, 0.25f});
    SceneObject& eye = test->scenes().CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 1.f;
    camera.minimumWidth = 12.8f;
    view.AddComponent<CameraViewport>().camera = Ref<Camera>(camera);
    test.Step();
    EXPECT_EQ(camera.pixelRect(), (Rect{0.f, 0.f, 1280.f, 180.f}));
    // 1280 x 180 pixels show 12.8 world units across at a half height of 1.
    EXPECT_FLOAT_EQ(camera.viewHalfHeight(), 1.f);

    test->Service<Screen>().SetSize(720, 1280);
    test.Step();
    EXPECT_EQ(camera.pixelRect(), (Rect{0.f, 0.f, 720.f, 320.f}));
    // Too narrow for 12.8 units at that height: the view grows taller and keeps the whole width.
    EXPECT_NEAR(camera.viewHalfHeight(), 12.8f / 2.f / (720.f / 320.f), 1e-4f);
    EXPECT_NEAR(camera.WorldToScreenPoint({6.4f, 0.f, 5.f}).x, 720.f, 0.01f);
}

}  // namespace
