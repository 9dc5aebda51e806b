#include "platform/system/Screen.h"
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

}  // namespace
