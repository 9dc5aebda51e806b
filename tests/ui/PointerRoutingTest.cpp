#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/NullGraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/PointerHandler.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/WidgetGroup.h"
#include "support/Journal.h"
#include "ui/UiFixture.h"

using namespace platform;
using testing_support::Journal;

namespace {

// Writes every toolkit notification its object hears.
class Notes : public Component, public PointerHandler {
  public:
    Journal* journal = nullptr;
    void Note(const std::string& what) { journal->push_back(name() + "." + what); }
    void OnHover(bool over) override { Note(over ? "hover" : "unhover"); }
    void OnPress(bool down) override { Note(down ? "press" : "release"); }
    void OnSelect(bool selected) override { Note(selected ? "select" : "deselect"); }
    void OnClick() override { Note("click"); }
    void OnDoubleClick() override { Note("double"); }
    void OnDragStart() override { Note("dragstart"); }
    void OnDrag(Vector2) override { Note("drag"); }
    void OnDragOver(SceneObject& d) override { Note("over:" + d.name()); }
    void OnDragOut(SceneObject& d) override { Note("out:" + d.name()); }
    void OnDragEnd() override { Note("dragend"); }
};

// Run twice: against the live UI (no drawing) and against what the last frame drew (with a renderer that
// draws nothing), which is what a running game tests touches against.
class PointerRouting : public ui_testing::UiFixture, public ::testing::WithParamInterface<bool> {
  protected:
    PointerRouting() {
        if (GetParam())
            test->AddSystem(std::make_unique<RenderSystem>(test.engine(),
                                                           std::make_unique<NullGraphicsDevice>(1280, 720)));
    }
    // With drawing, a frame shows the UI to the player before the touch.
    void Tap(Vector2 point) {
        if (GetParam()) test.Step();
        UiFixture::Tap(point);
    }
    void Drag(Vector2 from, Vector2 by, int steps = 4) {
        if (GetParam()) test.Step();
        UiFixture::Drag(from, by, steps);
    }

    // An image with a button that counts its clicks.
    UIButton& Button(const std::string& name, Vector2 centre, Vector2 size = {100.f, 100.f},
                     SceneObject* parent = nullptr) {
        SceneObject& object = Element(name, centre, size, parent);
        object.AddComponent<UIImage>();
        auto& button = object.AddComponent<UIButton>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    Notes& Listening(SceneObject& object, Vector3 colliderSize = {100.f, 100.f, 1.f}) {
        object.AddComponent<BoxCollider>().size = colliderSize;
        auto& notes = object.AddComponent<Notes>();
        notes.journal = &journal;
        return notes;
    }

    Journal clicks;
    Journal journal;
};

TEST_P(PointerRouting, ATapGoesToTheTopMostElementAndNothingBelowItHearsOfIt) {
    Button("Below", {0.f, 0.f});
    Button("Above", {30.f, 0.f});
    Tap({10.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Above"}));
    Tap({-40.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Above", "Below"}));
}

TEST_P(PointerRouting, ACoverThatCatchesNoInputLetsTheTapThrough) {
    Button("Start", {0.f, 0.f});
    SceneObject& cover = Element("Cover", {0.f, 0.f}, {300.f, 300.f});
    auto& image = cover.AddComponent<UIImage>();
    Tap({0.f, 0.f});
    EXPECT_TRUE(clicks.empty());
    image.catchesPointerInput = false;
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Start"}));
    image.catchesPointerInput = true;
    cover.AddComponent<WidgetGroup>().catchesPointerInput = false;
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Start", "Start"}));
}

TEST_P(PointerRouting, AButtonClicksOnlyOnReleaseOverItselfWithoutADrag) {
    Button("Go", {0.f, 0.f});
    Queue(TouchInput::EventKind::Down, {0.f, 0.f});
    test.Step();
    EXPECT_TRUE(clicks.empty());
    Queue(TouchInput::EventKind::Up, {200.f, 0.f});
    test.Step();
    EXPECT_TRUE(clicks.empty());
    Drag({-30.f, 0.f}, {40.f, 0.f});
    EXPECT_TRUE(clicks.empty());
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Go"}));
}

TEST_P(PointerRouting, ButtonsThatCannotRespondStillTakeTheTap) {
    UIButton& go = Button("Go", {0.f, 0.f});
    Button("Under", {0.f, 0.f}, {200.f, 200.f});
    go.sceneObject().transform().SetAsLastSibling();
    go.interactable = false;
    Tap({0.f, 0.f});
    go.interactable = true;
    auto& group = go.sceneObject().AddComponent<WidgetGroup>();
    group.interactable = false;
    Tap({0.f, 0.f});
    EXPECT_TRUE(clicks.empty());
    group.interactable = true;
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Go"}));
}

TEST_P(PointerRouting, TheCanvasWithTheHighestSortingOrderIsOnTop) {
    SceneObject& overlay = test->scenes().CreateObject("Overlay");
    overlay.AddComponent<UICanvas>().SetSortingOrder(5);
    Button("Shell", {0.f, 0.f}, {100.f, 100.f}, &overlay);
    Button("Game", {0.f, 0.f});
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, (Journal{"Shell"}));
}

TEST_P(PointerRouting, AScrollViewHidesWhatLiesOutsideItFromThePointer) {
    SceneObject& view = Element("View", {0.f, 0.f}, {200.f, 100.f});
    view.AddComponent<ScrollView>();
    Button("Row", {0.f, 60.f}, {180.f, 60.f}, &view);
    Tap({0.f, 75.f});
    EXPECT_TRUE(clicks.empty());
    Tap({0.f, 40.f});
    EXPECT_EQ(clicks, (Journal{"Row"}));
}

TEST_P(PointerRouting, ToolkitNotificationsGoToTheObjectWithTheColliderInOrder) {
    SceneObject& plate = Element("Plate", {0.f, 0.f}, {100.f, 100.f});
    Listening(plate);
    Tap({0.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Plate.press", "Plate.select", "Plate.release", "Plate.click"}));
    journal.clear();
    Tap({0.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Plate.press", "Plate.release", "Plate.click", "Plate.double"}));
    journal.clear();
    Tap({300.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Plate.deselect"}));
}

TEST_P(PointerRouting, DraggingGoesToThePressedObjectAndPassesOverOthers) {
    SceneObject& crate = Element("Crate", {-150.f, 0.f}, {100.f, 100.f});
    SceneObject& bin = Element("Bin", {150.f, 0.f}, {100.f, 100.f});
    Listening(crate);
    Listening(bin);
    Drag({-150.f, 0.f}, {300.f, 0.f}, 3);
    EXPECT_EQ(journal,
              (Journal{"Crate.press", "Crate.select", "Crate.dragstart", "Crate.drag", "Crate.drag",
                       "Crate.drag", "Bin.over:Crate", "Crate.release", "Bin.out:Crate", "Crate.dragend"}));
}

TEST_P(PointerRouting, AGraphicOverACollidersObjectBlocksItButTheWorldLiesUnderTheUi) {
    SceneObject& plate = Element("Plate", {0.f, 0.f}, {100.f, 100.f});
    Listening(plate);
    Element("Sheet", {0.f, 0.f}, {400.f, 400.f}).AddComponent<UIImage>();
    Tap({0.f, 0.f});
    EXPECT_TRUE(journal.empty());

    // In the world, through a camera: only where no UI catches the pointer.
    SceneObject& cam = test->scenes().CreateObject("Camera");
    cam.AddComponent<Camera>().orthographicSize = 3.6f;
    cam.transform().SetPosition({0.f, 0.f, -10.f});
    SceneObject& cone = test->scenes().CreateObject("Cone");
    cone.transform().SetPosition({5.f, 0.f, 0.f});
    Listening(cone, {1.f, 1.f, 1.f});
    SceneObject& behind = test->scenes().CreateObject("Behind");
    behind.transform().SetPosition({5.f, 0.f, 4.f});
    Listening(behind, {1.f, 1.f, 1.f});
    // 5 world units right of the centre is 500 pixels at 100 pixels a unit.
    Tap({500.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Cone.press", "Cone.select", "Cone.release", "Cone.click"}));
    // A press on the UI over it leaves the cone, which only hears that it is no longer selected.
    journal.clear();
    Tap({0.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Cone.deselect"}));
}

TEST_P(PointerRouting, AWorldTapGoesOnlyToObjectsOnTheLayersOfTheCameraItPassesThrough) {
    // Two cameras over the whole screen: the later one sees only layer 8, the earlier one the rest.
    SceneObject& site = test->scenes().CreateObject("SiteCamera");
    auto& siteCamera = site.AddComponent<Camera>();
    siteCamera.orthographicSize = 3.6f;
    siteCamera.cullingMask = LayerMask::Of({0});
    site.transform().SetPosition({0.f, 0.f, -10.f});
    SceneObject& game = test->scenes().CreateObject("GameCamera");
    auto& gameCamera = game.AddComponent<Camera>();
    gameCamera.orthographicSize = 3.6f;
    gameCamera.depth = 1;
    gameCamera.cullingMask = LayerMask::Of({8});
    game.transform().SetPosition({0.f, 0.f, -10.f});

    SceneObject& part = test->scenes().CreateObject("Part");
    part.SetLayer(8);
    part.transform().SetPosition({5.f, 0.f, 2.f});
    Listening(part, {1.f, 1.f, 1.f});
    SceneObject& cone = test->scenes().CreateObject("Cone");
    cone.transform().SetPosition({5.f, 0.f, 0.f});
    Listening(cone, {1.f, 1.f, 1.f});

    // The cone is nearer, but the game camera, drawn last, sees only the part.
    Tap({500.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Part.press", "Part.select", "Part.release", "Part.click"}));
    journal.clear();
    game.SetActive(false);
    Tap({500.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Cone.press", "Part.deselect", "Cone.select", "Cone.release", "Cone.click"}));
    journal.clear();
    siteCamera.cullingMask = LayerMask::Nothing();
    Tap({500.f, 0.f});
    EXPECT_EQ(journal, (Journal{"Cone.deselect"}));
}

INSTANTIATE_TEST_SUITE_P(LiveAndDrawn, PointerRouting, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Drawn" : "Live";
                         });

}  // namespace
