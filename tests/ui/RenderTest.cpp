#include "platform/assets/Texture.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Camera.h"
#include "platform/render/FontData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullGraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldDrawContext.h"
#include "platform/toolkit/ToolkitPanel.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/WidgetGroup.h"
#include "support/ReadFile.h"
#include "ui/UiFixture.h"

#include <array>
#include <cstdint>
#include <filesystem>

using namespace platform;
using testing_support::ReadFile;

namespace {

constexpr const char* kRedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ff0000"/></svg>)";

// Drawing offscreen at 320x180 and reading the pixels back through a screenshot.
class Render : public ui_testing::UiFixture {
  protected:
    Render() {
        test.assets().Add("Fonts/DejaVuSans.ttf",
                          ReadFile(std::filesystem::path(BRELVOX_ASSETS_DIR) / "Fonts/DejaVuSans.ttf"));
        test.assets().Add("Red.svg", kRedSvg);
        auto device = SdlGraphicsDevice::CreateOffscreen(320, 180);
        EXPECT_TRUE(device) << device.error().message();
        renderer = &test->AddSystem(
            std::make_unique<RenderSystem>(test.engine(), std::move(device).value_or(nullptr)));
        canvas->GetComponent<UICanvas>()->SetReferenceResolution({320.f, 180.f});
        shot =
            std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()) + ".png");
    }
    ~Render() override { std::filesystem::remove(shot); }

    // The frame drawn in the next step, decoded.
    std::shared_ptr<Texture> Frame() {
        renderer->RequestScreenshot(shot);
        test.Step();
        return Texture::Decode("shot", ReadFile(shot)).value_or(nullptr);
    }
    static Color Pixel(const Texture& image, int x, int topY) {
        const auto* p = &image.pixels()[static_cast<std::size_t>((topY * image.width() + x) * 4)];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
    static bool Near(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
    }

    RenderSystem* renderer;
    std::filesystem::path shot;
};

TEST_F(Render, TheWorldIsDrawnThroughTheCameraAndTheUiOverIt) {
    SceneObject& cam = test->scenes().CreateObject("Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 0.9f;
    camera.backgroundColor = {0.f, 0.f, 1.f, 1.f};
    cam.transform().SetPosition({0.f, 0.f, -10.f});
    SceneObject& cone = test->scenes().CreateObject("Cone");
    cone.transform().SetPosition({-1.f, 0.f, 0.f});
    cone.transform().SetLocalScale({10.f, 10.f, 1.f});
    cone.AddComponent<SpriteRenderer>().sprite = test->assets().Load<Sprite>("Red");

    SceneObject& panel = Element("Panel", {80.f, 0.f}, {40.f, 40.f});
    panel.AddComponent<RawImage>().color = {0.f, 1.f, 0.f, 1.f};
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 320);
    EXPECT_EQ(frame->height(), 180);
    EXPECT_TRUE(Near(Pixel(*frame, 60, 90), {1.f, 0.f, 0.f, 1.f}));  // the sprite, 8 px at 100 px a unit x 10
    EXPECT_TRUE(Near(Pixel(*frame, 10, 10), {0.f, 0.f, 1.f, 1.f}));  // the camera's background
    EXPECT_TRUE(Near(Pixel(*frame, 240, 90), {0.f, 1.f, 0.f, 1.f}));  // the UI image
    EXPECT_EQ(renderer->framesDrawn(), 1u);
}

TEST_F(Render, TwoCamerasOnAtOnceEachDrawOnlyTheirOwnLayers) {
    test.assets().Add(
        "Green.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)");
    // The left half shows layer 0, the right half layer 8; both look at the same spot of the world.
    const auto addCamera = [this](const std::string& name, Rect rect, LayerMask mask) -> Camera& {
        SceneObject& object = test->scenes().CreateObject(name);
        object.transform().SetPosition({0.f, 0.f, -10.f});
        auto& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 0.9f;
        camera.rect = rect;
        camera.cullingMask = mask;
        camera.backgroundColor = {0.f, 0.f, 1.f, 1.f};
        return camera;
    };
    addCamera("NonGameCamera", {0.f, 0.f, 0.5f, 1.f}, LayerMask::Of({0}));
    Camera& gameCamera = addCamera("GameCamera", {0.5f, 0.f, 0.5f, 1.f}, LayerMask::Of({8}));
    const auto addSprite = [this](const std::string& name, const char* sprite, float z, int layer) {
        SceneObject& object = test->scenes().CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition({0.f, 0.f, z});
        object.transform().SetLocalScale({10.f, 10.f, 1.f});
        object.AddComponent<SpriteRenderer>().sprite = test->assets().Load<Sprite>(sprite);
    };
    addSprite("Part", "Red", 0.f, 8);  // nearer: it would cover the cone in both halves
    addSprite("Background", "Green", 1.f, 0);

    auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 80, 90), {0.f, 1.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 240, 90), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 200, 20), {0.f, 0.f, 1.f, 1.f}));

    gameCamera.cullingMask = LayerMask::Everything();
    frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 80, 90), {0.f, 1.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 240, 90), {1.f, 0.f, 0.f, 1.f}));
    gameCamera.cullingMask = LayerMask::Nothing();
    frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 240, 90), {0.f, 0.f, 1.f, 1.f}));
}

TEST_F(Render, GroupsAndPanelsFadeWhatTheyHoldAndFilledSpritesShowTheirFill) {
    SceneObject& group = Element("Group", {0.f, 0.f}, {320.f, 180.f});
    group.AddComponent<WidgetGroup>().alpha = 0.5f;
    SceneObject& white = Element("White", {-80.f, 0.f}, {60.f, 60.f}, &group);
    white.AddComponent<RawImage>();

    SceneObject& panel = test->scenes().CreateObject("Panel", canvas->transform());
    panel.AddComponent<ToolkitPanel>();
    SceneObject& bar = test->scenes().CreateObject("Bar", panel.transform());
    bar.transform().SetLocalPosition({80.f, 0.f, 0.f});
    auto& sprite = bar.AddComponent<ToolkitSprite>();
    sprite.sprite = test->assets().Load<Sprite>("Red");
    sprite.width = 80.f;
    sprite.height = 40.f;
    sprite.type = ToolkitSprite::Type::Filled;
    sprite.SetFillAmount(0.5f);

    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 80, 90), {0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 210, 90), {1.f, 0.f, 0.f, 1.f}));  // the filled left half
    EXPECT_TRUE(Near(Pixel(*frame, 270, 90), {0.f, 0.f, 0.f, 1.f}));  // the empty right half
}

// A kind of widget the engine does not know: a square of its colour that takes the pointer. It reaches
// the screen through the UI element interface alone.
class Swatch final : public Component, public UiElement {
  public:
    Color color = Color::white();
    static constexpr Rect kSquare{-20.f, -20.f, 40.f, 40.f};

    void AddHitBoxes(UiDrawContext& context) const override { context.AddHitBox(kSquare); }
    void Draw(UiDrawContext& context) const override {
        context.quads().Image(nullptr, {}, kSquare, context.toDevice(),
                              UiDrawContext::Faded(color, Color::white(), context.alpha()));
    }
};

TEST_F(Render, ANewKindOfWidgetDrawsAndTakesThePointerThroughTheElementInterface) {
    SceneObject& group = Element("Group", {0.f, 0.f}, {320.f, 180.f});
    group.AddComponent<WidgetGroup>().alpha = 0.5f;
    SceneObject& swatch = test->scenes().CreateObject("Swatch", group.transform());
    swatch.transform().SetLocalPosition({-80.f, 0.f, 0.f});
    swatch.AddComponent<Swatch>().color = {1.f, 0.f, 0.f, 1.f};
    SceneObject& hidden = test->scenes().CreateObject("Disabled", group.transform());
    hidden.transform().SetLocalPosition({80.f, 0.f, 0.f});
    hidden.AddComponent<Swatch>().SetEnabled(false);

    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 80, 90), {0.5f, 0.f, 0.f, 1.f}));  // under the group's opacity
    EXPECT_TRUE(Near(Pixel(*frame, 240, 90), {0.f, 0.f, 0.f, 1.f}));  // a disabled element draws nothing
    const auto& boxes = test->Service<UiRegistry>().hitBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].object.get(), &swatch);
    EXPECT_EQ(boxes[0].rect, Swatch::kSquare);
}

TEST_F(Render, TextWithAccentsIsDrawnInTheLabelsColour) {
    SceneObject& title = Element("Title", {0.f, 0.f}, {300.f, 60.f});
    auto& label = title.AddComponent<TextLabel>();
    label.text = "¡Inspección, señal!";
    label.fontSize = 30;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {1.f, 1.f, 0.f, 1.f};
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    int yellow = 0;
    for (int y = 60; y < 120; ++y) {
        for (int x = 0; x < 320; ++x)
            yellow += Near(Pixel(*frame, x, y), {1.f, 1.f, 0.f, 1.f});
    }
    EXPECT_GT(yellow, 200);
    EXPECT_TRUE(test.log().Texts(LogLevel::Error).empty());
}

// A label whose area lies off the screen still shows what of its text reaches onto it: bottom-aligned
// text grows up from below the screen, right-aligned text left from beyond its right edge, centred text
// both ways; text that grows away from the screen shows nothing (and is not even laid out).
TEST_F(Render, ALabelOffTheScreenShowsWhatOfItsTextReachesOntoIt) {
    const std::string manyLines = "one two three four five six seven eight nine ten eleven twelve thirteen";
    const std::string oneLongLine = "Inspect the scaffold and the crane before work starts";
    const struct {
        const char* where;
        Vector2 centre;
        TextAnchor alignment;
        bool wrap;
        bool shows;
    } cases[] = {
        {"bottom-aligned below the screen", {0.f, -130.f}, TextAnchor::LowerCenter, true, true},
        {"top-aligned below the screen", {0.f, -130.f}, TextAnchor::UpperCenter, true, false},
        {"centred below the screen", {0.f, -130.f}, TextAnchor::MiddleCenter, true, true},
        {"top-aligned above the screen", {0.f, 130.f}, TextAnchor::UpperCenter, true, true},
        {"bottom-aligned above the screen", {0.f, 130.f}, TextAnchor::LowerCenter, true, false},
        {"right-aligned beyond the right edge", {230.f, 0.f}, TextAnchor::MiddleRight, false, true},
        {"left-aligned beyond the right edge", {230.f, 0.f}, TextAnchor::MiddleLeft, false, false},
        {"left-aligned beyond the left edge", {-230.f, 0.f}, TextAnchor::MiddleLeft, false, true},
        {"right-aligned beyond the left edge", {-230.f, 0.f}, TextAnchor::MiddleRight, false, false},
    };
    for (const auto& c : cases) {
        SceneObject& object = Element("Label", c.centre, {100.f, 60.f});
        auto& label = object.AddComponent<TextLabel>();
        label.text = c.wrap ? manyLines : oneLongLine;
        label.fontSize = 20;
        label.wrap = c.wrap;
        label.alignment = c.alignment;
        label.color = {1.f, 1.f, 0.f, 1.f};
        const auto frame = Frame();
        ASSERT_TRUE(frame);
        int yellow = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x)
                yellow += Near(Pixel(*frame, x, y), {1.f, 1.f, 0.f, 1.f});
        }
        EXPECT_EQ(yellow > 20, c.shows) << c.where << ": " << yellow << " yellow pixels";
        test->scenes().Destroy(object);
        test.Step();
    }
}

TEST_F(Render, AMeshShowsItsMaterialsTexture) {
    SceneObject& cam = test->scenes().CreateObject("Camera");
    cam.AddComponent<Camera>().orthographicSize = 0.9f;
    cam.transform().SetPosition({0.f, 0.f, -10.f});
    SceneObject& sign = test->scenes().CreateObject("Sign");
    sign.SetActive(false);
    auto& filter = sign.AddComponent<MeshFilter>();
    filter.primitive = MeshFilter::Primitive::Quad;
    sign.AddComponent<MeshRenderer>();
    sign.SetActive(true);
    sign.GetComponent<MeshRenderer>()->material().mainTexture = test->assets().Load<Texture>("Red");
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 160, 90), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_FALSE(Near(Pixel(*frame, 20, 20), {1.f, 0.f, 0.f, 1.f}));
}

// A kind of renderer the engine does not know: a square a unit wide of its colour, upright. The world
// pass reaches it through Renderer::Draw alone.
class Marker final : public Renderer {
  public:
    Color color = Color::white();

    void Draw(const WorldDrawContext& context) const override {
        const Matrix4x4 localToCamera = context.LocalToCamera(transform());
        const Vector2 low = context.ToDevice(localToCamera, {-0.5f, 0.5f, 0.f});
        const Vector2 high = context.ToDevice(localToCamera, {0.5f, -0.5f, 0.f});
        context.device().FillRect({low.x, low.y, high.x - low.x, high.y - low.y}, color);
    }
};

TEST_F(Render, ANewKindOfRendererIsDrawnByTheCameraInItsSortingOrder) {
    SceneObject& cam = test->scenes().CreateObject("Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 0.9f;  // 100 px a unit
    camera.backgroundColor = Color::black();
    cam.transform().SetPosition({0.f, 0.f, -10.f});
    const auto addMarker = [this](const std::string& name, float x, float z, int sortingOrder, Color color) {
        SceneObject& object = test->scenes().CreateObject(name);
        object.transform().SetPosition({x, 0.f, z});
        auto& marker = object.AddComponent<Marker>();
        marker.sortingOrder = sortingOrder;
        marker.color = color;
    };
    addMarker("Far", 0.f, 1.f, 1, {1.f, 0.f, 0.f, 1.f});  // the higher order covers the nearer one
    addMarker("Near", 0.3f, 0.f, 0, {0.f, 1.f, 0.f, 1.f});
    addMarker("Behind", 0.f, -20.f, 2, {0.f, 0.f, 1.f, 1.f});  // behind the camera: not drawn

    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(Pixel(*frame, 120, 90), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 200, 90), {1.f, 0.f, 0.f, 1.f}));  // where both are
    EXPECT_TRUE(Near(Pixel(*frame, 230, 90), {0.f, 1.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(Pixel(*frame, 100, 90), {0.f, 0.f, 0.f, 1.f}));
}

// How many pixels of an offscreen device's last frame are not black.
int LitPixels(SdlGraphicsDevice& device) {
    const auto shot =
        std::filesystem::temp_directory_path() / ("text-test-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(device.SaveScreenshot(shot));
    const auto frame = Texture::Decode("shot", ReadFile(shot));
    std::filesystem::remove(shot);
    if (!frame) return -1;
    int lit = 0;
    const auto& pixels = (*frame)->pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 0 ? 1 : 0;
    return lit;
}

TEST(SdlDevice, AHandleToADroppedTextIsRefusedEvenWhenItsSlotHoldsAnotherText) {
    auto made = SdlGraphicsDevice::CreateOffscreen(80, 40);
    ASSERT_TRUE(made) << made.error().message();
    SdlGraphicsDevice& device = **made;
    TextRequest request;
    request.font = std::make_shared<FontData>(
        "Fonts/DejaVuSans", ReadFile(std::filesystem::path(BRELVOX_ASSETS_DIR) / "Fonts/DejaVuSans.ttf"));
    request.pixelSize = 24;
    request.text = "Old";
    const Vector2 corners[4] = {{0.f, 0.f}, {60.f, 0.f}, {60.f, 30.f}, {0.f, 30.f}};

    device.BeginFrame(Color::black());
    const TextImage old = device.PrepareText(request);
    ASSERT_NE(old.handle, 0u);
    device.EndFrame();
    // Texts not asked for in a couple of seconds of frames are dropped.
    for (int frame = 0; frame < 240; ++frame) {
        device.BeginFrame(Color::black());
        device.EndFrame();
    }
    request.text = "New";
    device.BeginFrame(Color::black());
    const TextImage fresh = device.PrepareText(request);
    ASSERT_NE(fresh.handle, 0u);
    EXPECT_NE(fresh.handle, old.handle);
    device.DrawText(old, corners, 1.f);
    EXPECT_EQ(LitPixels(device), 0);
    device.DrawText(fresh, corners, 1.f);
    EXPECT_GT(LitPixels(device), 0);
    device.EndFrame();
}

// Images and texts wholly off the target are neither uploaded nor drawn (a panel waiting below the
// screen); one that reaches onto the target shows what reaches it.
TEST(SdlDevice, WhatReachesOntoTheTargetShowsAndWhatLiesWhollyOffItDoesNot) {
    auto made = SdlGraphicsDevice::CreateOffscreen(80, 40);
    ASSERT_TRUE(made) << made.error().message();
    SdlGraphicsDevice& device = **made;
    const auto white = std::make_shared<Texture>("white", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    TextRequest request;
    request.font = std::make_shared<FontData>(
        "Fonts/DejaVuSans", ReadFile(std::filesystem::path(BRELVOX_ASSETS_DIR) / "Fonts/DejaVuSans.ttf"));
    request.pixelSize = 24;
    request.text = "Wide";
    const struct {
        const char* where;
        Rect box;
        bool shows;
    } cases[] = {
        {"inside", {30.f, 10.f, 20.f, 20.f}, true},
        {"half over the left edge", {-10.f, 10.f, 20.f, 20.f}, true},
        {"half over the bottom edge", {30.f, 30.f, 20.f, 20.f}, true},
        {"wholly off the left", {-20.f, 10.f, 20.f, 20.f}, false},
        {"wholly off the right", {80.f, 10.f, 20.f, 20.f}, false},
        {"wholly above", {30.f, -20.f, 20.f, 20.f}, false},
        {"wholly below", {30.f, 40.f, 20.f, 20.f}, false},
    };
    for (const auto& c : cases) {
        device.BeginFrame(Color::black());
        device.DrawImage(white, {0.f, 0.f, 8.f, 8.f}, c.box, Color::white());
        EXPECT_EQ(LitPixels(device) > 0, c.shows) << "an image " << c.where;
        device.EndFrame();
        device.BeginFrame(Color::black());
        const TextImage text = device.PrepareText(request);
        ASSERT_NE(text.handle, 0u);
        const Rect& b = c.box;
        const Vector2 corners[4] = {
            {b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}};
        device.DrawText(text, corners, 1.f);
        EXPECT_EQ(LitPixels(device) > 0, c.shows) << "a text " << c.where;
        device.EndFrame();
    }
}

// A tinted image asked for frame after frame is kept tinted, ready to be copied; one tinted in the frame
// it is first uploaded in is tinted pixel by pixel at once. Both must show the same.
TEST(SdlDevice, AnImageTintedInItsFirstFrameShowsAsOneKeptTinted) {
    auto made = SdlGraphicsDevice::CreateOffscreen(40, 20);
    ASSERT_TRUE(made) << made.error().message();
    SdlGraphicsDevice& device = **made;
    std::vector<std::uint8_t> pixels;
    // Seven pixels a row: six go two by two, the seventh alone.
    for (int i = 0; i < 7 * 8; ++i)
        pixels.insert(pixels.end(), {255, 100, 50, static_cast<std::uint8_t>(i < 28 ? 255 : 128)});
    const auto first = std::make_shared<Texture>("first", 7, 8, pixels);
    const auto kept = std::make_shared<Texture>("kept", 7, 8, pixels);
    const Color tint{159.f / 255.f, 177.f / 255.f, 196.f / 255.f, 1.f};
    const auto shown = [&device](float x) {
        const auto capture = device.Capture({x, 0.f, 7.f, 8.f});
        EXPECT_TRUE(capture) << capture.error().message();
        return capture ? (*capture)->pixels() : std::vector<std::uint8_t>();
    };
    // Uploaded untinted, then tinted in the frames after: kept tinted by the renderer from the third.
    for (const Color& colour : {Color::white(), tint}) {
        device.BeginFrame(Color::black());
        device.DrawImage(kept, {0.f, 0.f, 7.f, 8.f}, {20.f, 0.f, 7.f, 8.f}, colour);
        device.EndFrame();
    }
    device.BeginFrame(Color::black());
    device.DrawImage(first, {0.f, 0.f, 7.f, 8.f}, {0.f, 0.f, 7.f, 8.f}, tint);
    device.DrawImage(kept, {0.f, 0.f, 7.f, 8.f}, {20.f, 0.f, 7.f, 8.f}, tint);
    const std::vector<std::uint8_t> tintedFirst = shown(0.f);
    const std::vector<std::uint8_t> tintedKept = shown(20.f);
    device.EndFrame();
    ASSERT_EQ(tintedFirst.size(), 7u * 8u * 4u);
    EXPECT_EQ(tintedFirst, tintedKept);
    // The opaque half: each channel scaled by the tint's.
    EXPECT_EQ(std::vector<std::uint8_t>(tintedFirst.begin(), tintedFirst.begin() + 4),
              (std::vector<std::uint8_t>{159, 69, 38, 255}));
}

// Images are converted to the drawing surface's format four pixels at a time, the rest one by one, and
// found opaque or not on the way: an image with one see-through pixel, wherever it lies, is blended.
TEST(SdlDevice, AnImageShowsItsColoursAndIsBlendedWhereverItHasASeeThroughPixel) {
    auto made = SdlGraphicsDevice::CreateOffscreen(20, 10);
    ASSERT_TRUE(made) << made.error().message();
    SdlGraphicsDevice& device = **made;
    using Px = std::array<std::uint8_t, 4>;
    const auto at = [](const Texture& image, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width() + x) * 4;
        return Px{image.pixels()[i], image.pixels()[i + 1], image.pixels()[i + 2], image.pixels()[i + 3]};
    };
    // Five pixels a row: four go together, the fifth alone.
    for (const int seeThrough : {-1, 0, 9}) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 10; ++i)
            pixels.insert(pixels.end(), {200, 100, 50, static_cast<std::uint8_t>(i == seeThrough ? 0 : 255)});
        const auto image = std::make_shared<Texture>("image", 5, 2, pixels);
        device.BeginFrame(Color::black());
        device.DrawImage(image, {0.f, 0.f, 5.f, 2.f}, {0.f, 0.f, 5.f, 2.f}, Color::white());
        const auto shown = device.Capture({0.f, 0.f, 5.f, 2.f});
        device.EndFrame();
        ASSERT_TRUE(shown) << shown.error().message();
        for (int i = 0; i < 10; ++i) {
            const Px expected = i == seeThrough ? Px{0, 0, 0, 255} : Px{200, 100, 50, 255};
            EXPECT_EQ(at(**shown, i % 5, i / 5), expected) << "pixel " << i << ", see-through " << seeThrough;
        }
    }
}

TEST(SdlDevice, ACaptureHoldsTheDrawnPixelsOfItsAreaCutToTheSurface) {
    auto made = SdlGraphicsDevice::CreateOffscreen(40, 20);
    ASSERT_TRUE(made) << made.error().message();
    SdlGraphicsDevice& device = **made;
    device.BeginFrame(Color::black());
    device.FillRect({10.f, 5.f, 10.f, 10.f}, {1.f, 0.f, 0.f, 1.f});

    const auto inside = device.Capture({5.f, 5.f, 10.f, 10.f});
    ASSERT_TRUE(inside) << inside.error().message();
    ASSERT_EQ((*inside)->width(), 10);
    ASSERT_EQ((*inside)->height(), 10);
    const auto at = [](const Texture& image, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * image.width() + x) * 4;
        return std::array{image.pixels()[i], image.pixels()[i + 1], image.pixels()[i + 2],
                          image.pixels()[i + 3]};
    };
    using Px = std::array<std::uint8_t, 4>;
    EXPECT_EQ(at(**inside, 4, 0), (Px{0, 0, 0, 255}));
    EXPECT_EQ(at(**inside, 5, 0), (Px{255, 0, 0, 255}));
    EXPECT_EQ(at(**inside, 9, 9), (Px{255, 0, 0, 255}));

    const auto overhanging = device.Capture({30.f, 10.f, 20.f, 20.f});
    ASSERT_TRUE(overhanging) << overhanging.error().message();
    EXPECT_EQ((*overhanging)->width(), 10);
    EXPECT_EQ((*overhanging)->height(), 10);

    EXPECT_FALSE(device.Capture({50.f, 0.f, 10.f, 10.f}));
    device.EndFrame();
}

TEST(NullDevice, DrawsNothingAndSaysSoWhenAskedForAScreenshot) {
    testing_support::TestEngine test;
    auto& renderer = test->AddSystem(
        std::make_unique<RenderSystem>(test.engine(), std::make_unique<NullGraphicsDevice>(800, 600)));
    bool reported = false;
    renderer.RequestScreenshot("never.png", [&reported](const Result<void>& written) {
        reported = !written && !written.error().message().empty();
    });
    test.Step();
    EXPECT_TRUE(reported);
    EXPECT_TRUE(test.log().ContainsFragment("Cannot write the screenshot never.png"));
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

// Offscreen with only the screenshot frames drawn: the frames between go through the same passes, so the
// pointer's targets are what a drawn frame leaves, and only what is written is rasterised.
class UnseenFrames : public ui_testing::UiFixture {
  protected:
    UnseenFrames() {
        auto device = SdlGraphicsDevice::CreateOffscreen(320, 180);
        EXPECT_TRUE(device) << device.error().message();
        renderer = &test->AddSystem(std::make_unique<RenderSystem>(
            test.engine(), std::move(device).value_or(nullptr), RenderSystem::Frames::WithScreenshot));
        canvas->GetComponent<UICanvas>()->SetReferenceResolution({320.f, 180.f});
        Element("Panel", {-60.f, 20.f}, {80.f, 40.f}).AddComponent<RawImage>();
        Element("Button", {60.f, -20.f}, {120.f, 30.f}).AddComponent<RawImage>();
        shot =
            std::filesystem::temp_directory_path() / ("unseen-test-" + std::to_string(::getpid()) + ".png");
    }
    ~UnseenFrames() override { std::filesystem::remove(shot); }

    // Where the corners of each pointer target lay on the device in the last frame.
    std::vector<float> Targets() {
        std::vector<float> corners;
        for (const UiHitBox& box : test->Service<UiRegistry>().hitBoxes().boxes) {
            for (const Vector2 corner :
                 {box.toDevice.Apply({box.rect.x, box.rect.y}),
                  box.toDevice.Apply({box.rect.x + box.rect.width, box.rect.y + box.rect.height})})
                corners.insert(corners.end(), {corner.x, corner.y});
        }
        return corners;
    }

    RenderSystem* renderer;
    std::filesystem::path shot;
};

TEST_F(UnseenFrames, RecordThePointersTargetsAsADrawnFrameDoesAndDrawOnlyWhatIsWritten) {
    test.Step();
    const std::vector<float> unseen = Targets();
    EXPECT_EQ(renderer->framesDrawn(), 0u);
    ASSERT_FALSE(unseen.empty());
    renderer->RequestScreenshot(shot);
    test.Step();
    EXPECT_EQ(renderer->framesDrawn(), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(Targets(), unseen);
    test.Step();
    EXPECT_EQ(renderer->framesDrawn(), 1u);
}

}  // namespace
