#include "platform/scene/Callback.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/touch/KeyboardInput.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/WidgetGroup.h"
#include "support/Journal.h"
#include "ui/UiFixture.h"

using namespace platform;
using testing_support::Journal;

namespace {

class Counter : public Component {
  public:
    int count = 0;
    void Count() { ++count; }
    static void Describe(TypeBuilder<Counter>& type) { type.Method("Count", &Counter::Count); }
};

class Controls : public ui_testing::UiFixture {
  protected:
    Controls() { test->types().Register<Counter>("Counter"); }

    TextInputField& Field(const std::string& name, Vector2 centre, TextInputField::ContentType type) {
        SceneObject& object = Element(name, centre, {300.f, 40.f});
        object.AddComponent<UIImage>();
        auto& field = object.AddComponent<TextInputField>();
        SceneObject& shown = Element(name + "Text", {0.f, 0.f}, {280.f, 30.f}, &object);
        field.textComponent = Ref<TextLabel>(shown.AddComponent<TextLabel>());
        field.contentType = type;
        return field;
    }
};

TEST_F(Controls, RemovingEveryListenerOfAClickLeavesTheSceneDataBindings) {
    SceneObject& object = Element("Button", {0.f, 0.f}, {100.f, 100.f});
    object.AddComponent<UIImage>();
    auto& button = object.AddComponent<UIButton>();
    auto& counter = object.AddComponent<Counter>();
    button.onClick.bindings.push_back(Callback::To(counter, "Count"));
    Journal heard;
    const auto first = button.onClick.AddListener([&heard] { heard.push_back("first"); });
    button.onClick.AddListener([&heard] { heard.push_back("second"); });
    Tap({0.f, 0.f});
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(heard, (Journal{"first", "second"}));
    button.onClick.RemoveListener(first);
    Tap({0.f, 0.f});
    EXPECT_EQ(heard, (Journal{"first", "second", "second"}));
    button.onClick.RemoveAllListeners();
    Tap({0.f, 0.f});
    EXPECT_EQ(counter.count, 3);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Controls, APasswordShowsOneMaskPerCharacter) {
    TextInputField& password = Field("Password", {0.f, 0.f}, TextInputField::ContentType::Password);
    password.SetText("contraseña");
    EXPECT_EQ(password.text(), "contraseña");
    EXPECT_EQ(password.textComponent->text, "**********");
    TextInputField& email = Field("Email", {0.f, 100.f}, TextInputField::ContentType::Standard);
    email.SetText("ana@obra.es");
    EXPECT_EQ(email.textComponent->text, "ana@obra.es");
}

TEST_F(Controls, ATappedFieldTakesTypedKeysUntilAnotherTapOrReturn) {
    TextInputField& field = Field("Name", {0.f, 0.f}, TextInputField::ContentType::Standard);
    field.characterLimit = 6;
    Journal ended;
    field.onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
    auto& keys = test->Service<KeyboardInput>();
    keys.Type("Nuño");
    test.Step();
    EXPECT_EQ(field.text(), "");
    Tap({0.f, 0.f});
    EXPECT_TRUE(field.isFocused());
    keys.Type("Nuño");
    keys.Backspace();
    keys.Backspace();
    keys.Type("ñez!?");
    test.Step();
    EXPECT_EQ(field.text(), "Nuñez!");
    EXPECT_EQ(Utf8::Length(field.text()), 6u);
    Tap({0.f, 300.f});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (Journal{"Nuñez!"}));
    Tap({0.f, 0.f});
    keys.Return();
    test.Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(test->Service<UiRegistry>().focusedField(), nullptr);
}

// A button asks every frame whether the widget groups above it let it respond, and keeps what it found
// while the tree stays as it was: each change of those groups, or of its place in the tree, must count
// at once, with no frame in between.
TEST_F(Controls, AButtonHeedsEveryChangeOfTheWidgetGroupsAboveIt) {
    SceneObject& panel = Element("Panel", {0.f, 0.f}, {400.f, 400.f});
    SceneObject& elsewhere = Element("Elsewhere", {0.f, 0.f}, {400.f, 400.f});
    SceneObject& object = Element("Button", {0.f, 0.f}, {100.f, 100.f}, &panel);
    object.AddComponent<UIImage>();
    auto& button = object.AddComponent<UIButton>();
    Journal seen;
    const auto look = [&](const std::string& after) {
        seen.push_back(after + (button.IsInteractable() ? ": responds" : ": locked"));
    };
    look("no group");
    auto& locking = panel.AddComponent<WidgetGroup>();
    locking.interactable = false;
    look("a locking group on the panel");
    locking.SetEnabled(false);
    look("that group disabled");
    locking.SetEnabled(true);
    look("enabled again");
    auto& own = object.AddComponent<WidgetGroup>();
    own.ignoreParentGroups = true;
    look("a group of its own that ignores its parents");
    own.ignoreParentGroups = false;
    look("that heeds them again");
    object.transform().SetParent(&elsewhere.transform(), false);
    look("moved out from under the panel");
    elsewhere.transform().SetParent(&panel.transform(), false);
    look("its new parent moved under the panel");
    own.ignoreParentGroups = true;
    look("its own group ignores its parents again");
    test->scenes().Destroy(own);
    test.Step();
    look("its own group destroyed");
    elsewhere.transform().SetParent(&canvas->transform(), false);
    look("moved back beside the panel");
    canvas->AddComponent<WidgetGroup>().interactable = false;
    look("a locking group on the canvas");
    EXPECT_EQ(
        seen,
        (Journal{"no group: responds", "a locking group on the panel: locked",
                 "that group disabled: responds", "enabled again: locked",
                 "a group of its own that ignores its parents: responds", "that heeds them again: locked",
                 "moved out from under the panel: responds", "its new parent moved under the panel: locked",
                 "its own group ignores its parents again: responds", "its own group destroyed: locked",
                 "moved back beside the panel: responds", "a locking group on the canvas: locked"}));
    // What the player sees follows too: the button is tinted as disabled, and a tap does nothing.
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, 0);
    canvas->GetComponent<WidgetGroup>()->interactable = true;
    Tap({0.f, 0.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASliderShowsItsValueAndFollowsThePointerOnlyWhileEnabled) {
    SceneObject& bar = Element("Bar", {0.f, 0.f}, {400.f, 20.f});
    bar.AddComponent<UIImage>();
    SceneObject& fill = test->scenes().CreateObject("Fill", bar.transform());
    auto& fillRect = fill.AddComponent<LayoutRectangle>();
    fillRect.SetSizeDelta({0.f, 0.f});
    auto& slider = bar.AddComponent<UISlider>();
    slider.fillRect = Ref<LayoutRectangle>(fillRect);
    Journal values;
    slider.onValueChanged.Add(
        [&values](float v) { values.push_back(std::to_string(static_cast<int>(v * 100))); });
    slider.SetValue(0.25f);
    EXPECT_EQ(fillRect.anchorMax(), (Vector2{0.25f, 1.f}));
    Tap({100.f, 0.f});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    Drag({100.f, 0.f}, {-200.f, 0.f});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    slider.SetEnabled(false);
    Tap({150.f, 0.f});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    // Set by code, a disabled slider still shows its value.
    slider.SetValue(0.5f);
    EXPECT_EQ(fillRect.anchorMax(), (Vector2{0.5f, 1.f}));
    EXPECT_EQ(values.front(), "25");
    EXPECT_EQ(values.back(), "50");
}

TEST_F(Controls, AScrollViewMovesItsContentWithinItsBounds) {
    SceneObject& view = Element("View", {0.f, 0.f}, {200.f, 100.f});
    view.AddComponent<UIImage>();
    auto& scroll = view.AddComponent<ScrollView>();
    SceneObject& content = test->scenes().CreateObject("Content", view.transform());
    auto& list = content.AddComponent<LayoutRectangle>();
    list.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    list.SetPivot({0.5f, 1.f});
    list.SetSizeDelta({200.f, 300.f});
    scroll.content = Ref<LayoutRectangle>(list);
    Drag({0.f, 0.f}, {0.f, 120.f});
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 120.f);
    Drag({0.f, 0.f}, {0.f, 500.f});
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 200.f);
    Drag({0.f, 0.f}, {0.f, -900.f});
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 0.f);
    scroll.SetEnabled(false);
    Drag({0.f, 0.f}, {0.f, 50.f});
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 0.f);
}

TEST_F(Controls, TheWheelOverAScrollViewScrollsItANotchAtATime) {
    SceneObject& view = Element("View", {0.f, 0.f}, {200.f, 100.f});
    view.AddComponent<UIImage>();
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.scrollStep = 50.f;
    SceneObject& content = test->scenes().CreateObject("Content", view.transform());
    auto& list = content.AddComponent<LayoutRectangle>();
    list.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    list.SetPivot({0.5f, 1.f});
    list.SetSizeDelta({200.f, 300.f});
    scroll.content = Ref<LayoutRectangle>(list);
    TouchInput& touches = test->Service<TouchInput>();
    const auto turn = [&](Vector2 at, float notches) {
        touches.QueueScroll({ScreenPoint(at), {0.f, notches}});
        test.Step();
    };
    // Towards the user: what lies below comes up, as far as the content goes.
    turn({0.f, 0.f}, -1.f);
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 50.f);
    turn({0.f, 0.f}, -9.f);
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 200.f);
    turn({0.f, 0.f}, 2.f);
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 100.f);
    // Away from the view, the wheel scrolls nothing.
    turn({400.f, 0.f}, 1.f);
    EXPECT_FLOAT_EQ(scroll.contentPosition().y, 100.f);
}

}  // namespace
