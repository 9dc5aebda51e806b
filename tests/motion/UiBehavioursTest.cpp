/*
 * Tests small interface behaviours that fade, scroll, toggle, guard, shuffle or redraw the objects
 * they sit on. Each test builds its objects in code, calls the behaviour as a button or callback
 * would, and advances the engine by frames of 0.1 s to see the effect. Where a behaviour reads its
 * fields on creation, the object is made inactive first, filled in and then activated. Random
 * draws and the screen size are set by the tests, and several tests slow or stop game time to tell
 * it from real time.
 */
#include "motion/AdjustTweenPostionForAspectRatio.h"
#include "motion/AnimatorParameterSet.h"
#include "motion/ButtonRandomizer.h"
#include "motion/DelayButtonReinteraction.h"
#include "motion/DisableWhileInvisible.h"
#include "motion/DisableWhileTweening.h"
#include "motion/FadeController.h"
#include "motion/MotionTypes.h"
#include "motion/ResetTrigger.h"
#include "motion/ScrollBack.h"
#include "motion/SetActive.h"
#include "motion/ShuffleChildren.h"
#include "motion/TimeScaler.h"
#include "motion/ToggleAlpha.h"
#include "motion/ToggleEnabled.h"
#include "motion/WireFrameCD.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/mesh/Material.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/ScriptedRandomSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/system/Screen.h"
#include "platform/toolkit/ToolkitButton.h"
#include "platform/toolkit/ToolkitPanel.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenAlpha.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WidgetGroup.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

// Stand-ins for the game's ordered buttons, registered under their names as the game registers its own.
class OrderedButtonBase : public Component {
  public:
    // The randomizer test uses this to mark a button that must be left alone.
    bool failOnSubmit = false;
    static void Describe(TypeBuilder<OrderedButtonBase>& type) {
        type.Field("failOnSubmit", &OrderedButtonBase::failOnSubmit);
    }
};
class OrderedButton final : public OrderedButtonBase {
  public:
    // Declares the base, so that the type system knows an OrderedButton is also an
    // OrderedButtonBase and has its failOnSubmit field.
    static void Describe(TypeBuilder<OrderedButton>& type) { type.Base<OrderedButtonBase>(); }
};

class UiBehaviours : public ::testing::Test {
  protected:
    UiBehaviours() : test(0.1) {
        RegisterUiTypes(test->types());
        RegisterToolkitTypes(test->types());
        RegisterAnimationTypes(test->types());
        RegisterRenderTypes(test->types());
        RegisterMotionTypes(test->types());
        test->types().Register<OrderedButtonBase>("OrderedButtonBase");
        test->types().Register<OrderedButton>("OrderedButton");
    }

    SceneObject& Make(const std::string& name) { return test->scenes().CreateObject(name); }

    TestEngine test;
};

// A full-screen image and a title, each with its own alpha tweener, joined by a FadeController.
// The image and its tweener sit on the controller's own object, while the title parts are handed
// over as references.
class Fader : public UiBehaviours {
  protected:
    Fader() {
        SceneObject& screen = Make("Fader");
        image = &screen.AddComponent<RawImage>();
        // Off to begin with, so that a test can see the fade turn it on.
        image->catchesPointerInput = false;
        fadeTween = &screen.AddComponent<TweenAlpha>();
        fadeTween->SetEnabled(false);
        fadeTween->from = 0.f;
        fadeTween->to = 1.f;
        fader = &screen.AddComponent<FadeController>();
        SceneObject& title = Make("Title");
        label = &title.AddComponent<TextLabel>();
        titleTween = &title.AddComponent<TweenAlpha>();
        titleTween->SetEnabled(false);
        titleTween->from = 0.f;
        titleTween->to = 1.f;
        // Shorter than the 0.5 s screen fades in the tests, so the title's timing can be told from
        // the image's.
        titleTween->duration = 0.25f;
        fader->titleText = Ref<TextLabel>(*label);
        fader->titleTween = Ref<TweenAlpha>(*titleTween);
        // One frame lets the new components start before a test uses them.
        test.Step();
    }

    // These point to components owned by the scene objects, which live as long as the engine's
    // scene does.
    RawImage* image;
    TweenAlpha* fadeTween;
    FadeController* fader;
    TextLabel* label;
    TweenAlpha* titleTween;
};

TEST_F(Fader, FadeToBlackThenInEndsClearAndStopsBlockingTouchesShortlyAfter) {
    fader->FadeToBlack(0.5f);
    // Touches are blocked from the moment the fade begins, not only once the screen is dark.
    EXPECT_TRUE(image->catchesPointerInput);
    test.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(image->alpha(), 1.f);

    // Left over text must be cleared by a plain FadeIn, or an old title would show over the new
    // scene.
    label->text = "Old title";
    fader->FadeIn(0.5f);
    EXPECT_EQ(label->text, "");
    // The block outlasts the first frame but is gone after the third, at 0.3 s, while the 0.5 s
    // fade is still running. Only then is the image checked for being fully clear.
    test.Step();
    EXPECT_TRUE(image->catchesPointerInput);
    test.Step(2);
    EXPECT_FALSE(image->catchesPointerInput);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
}

TEST_F(Fader, SetToBlackIsDarkAtOnce) {
    fader->SetToBlack();
    test.Step();
    EXPECT_FLOAT_EQ(image->alpha(), 1.f);
}

TEST_F(Fader, TheTitleKeepsItsTimingWhileGameTimeStandsStill) {
    // Starts visible, so that the drop to 0 at the start of the fade can be seen.
    label->SetAlpha(1.f);
    image->catchesPointerInput = true;
    // With game time stopped, all that moves below must run on real time.
    test->time().SetTimeScale(0.f);
    fader->FadeInWithTitle(0.5f, "Phase 2");
    EXPECT_EQ(label->text, "Phase 2");
    EXPECT_FLOAT_EQ(image->alpha(), 1.f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.f);
    // Measured from the call, the title is still hidden at 0.2 s and fully shown by 0.7 s. At 2.0
    // s both title and image are still at full alpha, and by 2.7 s both are gone.
    test.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(label->alpha(), 0.f);
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(label->alpha(), 1.f);
    test.StepSeconds(1.3);
    EXPECT_FLOAT_EQ(label->alpha(), 1.f);
    EXPECT_FLOAT_EQ(image->alpha(), 1.f);
    test.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(label->alpha(), 0.f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.f);
    // The touches pass again 0.2 s of game time later, so not while the game stands still.
    test.StepSeconds(1.0);
    EXPECT_TRUE(image->catchesPointerInput);
    // Once game time runs again, 0.4 s is enough for the 0.2 s wait to end.
    test->time().SetTimeScale(1.f);
    test.StepSeconds(0.4);
    EXPECT_FALSE(image->catchesPointerInput);
}

TEST_F(UiBehaviours, ScrollBackGlidesToItsRestHeight) {
    SceneObject& view = Make("View");
    view.AddComponent<LayoutRectangle>();
    auto& scroll = view.AddComponent<ScrollView>();
    // The content is a child of the view, as the scroll view that gets switched off sits on the
    // parent.
    SceneObject& content = test->scenes().CreateObject("Content", view.transform());
    auto& rect = content.AddComponent<LayoutRectangle>();
    auto& tween = content.AddComponent<TweenScale>();
    tween.SetEnabled(false);
    tween.duration = 1.5f;
    auto& back = content.AddComponent<ScrollBack>();
    back.theTween = Ref<UITweener>(tween);
    test.Step();
    EXPECT_FLOAT_EQ(back.originalY, -656.f);

    // 400 units away from the rest height, far enough to watch the glide.
    rect.SetAnchoredPosition({0.f, -256.f});
    back.ReturnToPosition();
    EXPECT_TRUE(back.inRoutine);
    // The scroll view is off during the glide, so it cannot pull the content elsewhere.
    EXPECT_FALSE(scroll.enabled());
    // Half a second covers 200 of the 400 units, from -256 to -456. The tolerance of 1 allows for
    // small differences in frame timing.
    test.StepSeconds(0.5);
    EXPECT_NEAR(rect.anchoredPosition().y, -456.f, 1.f);
    test.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -656.f);
    // The content arrives first; the flag and the scroll view are checked a frame later.
    test.Step();
    EXPECT_FALSE(back.inRoutine);
    EXPECT_TRUE(scroll.enabled());

    // Already at rest, so no glide begins and the scroll view is not switched off even for a
    // moment.
    back.ReturnToPosition();
    EXPECT_FALSE(back.inRoutine);
    EXPECT_TRUE(scroll.enabled());
}

// A starting alpha, the method to call on the ToggleAlpha, and the alpha and visible flag it must
// leave.
struct ToggleCase {
    const char* name;
    float alpha;
    void (ToggleAlpha::*operation)();
    float expectedAlpha;
    bool expectedVisible;
};

class ToggleAlphaCases : public UiBehaviours, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleAlphaCases, SetsTheAlphaOfTheFirstTarget) {
    SceneObject& object = Make("Target");
    // Inactive until the alphas are set, because visible is worked out from the widget's alpha on
    // creation.
    object.SetActive(false);
    auto& panel = object.AddComponent<ToolkitPanel>();
    auto& widget = object.AddComponent<ToolkitWidget>();
    widget.SetAlpha(GetParam().alpha);
    // The panel is a possible target too. Its alpha must stay at 0.7, which shows that the widget
    // comes first and that only one target is changed.
    panel.alpha = 0.7f;
    auto& toggle = object.AddComponent<ToggleAlpha>();
    // Used only by the methods that go to a value; the others use 1 or 0.
    toggle.setTo = 0.6f;
    object.SetActive(true);
    // Any alpha other than 0 counts as visible, so 0.4 does.
    EXPECT_EQ(toggle.visible, GetParam().alpha != 0.f);
    (toggle.*GetParam().operation)();
    EXPECT_FLOAT_EQ(widget.alpha(), GetParam().expectedAlpha);
    EXPECT_EQ(toggle.visible, GetParam().expectedVisible);
    EXPECT_FLOAT_EQ(panel.alpha, 0.7f);
}

// The toggle cases follow the visible flag and leave it as it was: from 0.4, Toggle gives 1 and
// ToggleToValue 0.6, while a hidden target stays at 0. The enable and disable cases set the flag
// themselves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleAlphaCases,
    ::testing::Values(ToggleCase{"ToggleVisible", 0.4f, &ToggleAlpha::Toggle, 1.f, true},
                      ToggleCase{"ToggleHidden", 0.f, &ToggleAlpha::Toggle, 0.f, false},
                      ToggleCase{"ToggleToValue", 0.4f, &ToggleAlpha::ToggleToValue, 0.6f, true},
                      ToggleCase{"ToggleToValueHidden", 0.f, &ToggleAlpha::ToggleToValue, 0.f, false},
                      ToggleCase{"Enable", 0.f, &ToggleAlpha::Enable, 1.f, true},
                      ToggleCase{"EnableToValue", 0.f, &ToggleAlpha::EnableToValue, 0.6f, true},
                      ToggleCase{"Disable", 0.4f, &ToggleAlpha::Disable, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiBehaviours, ToggleAlphaFallsBackToThePanelAndDoesNothingWithoutATarget) {
    SceneObject& object = Make("Panel");
    // There is no widget here, so the panel is the target.
    auto& panel = object.AddComponent<ToolkitPanel>();
    panel.alpha = 0.f;
    object.AddComponent<ToggleAlpha>().Enable();
    EXPECT_FLOAT_EQ(panel.alpha, 1.f);

    // With neither widget nor panel, Enable returns without effect and even the visible flag stays
    // false.
    auto& lonely = Make("Nothing").AddComponent<ToggleAlpha>();
    lonely.Enable();
    EXPECT_FALSE(lonely.visible);
}

TEST_F(UiBehaviours, ToggleEnabledSwitchesTheButtonOrElseTheObject) {
    SceneObject& withButton = Make("WithButton");
    withButton.SetActive(false);
    auto& button = withButton.AddComponent<ToolkitButton>();
    auto& onButton = withButton.AddComponent<ToggleEnabled>();
    // Read when the object is activated, so it has to be set before that.
    onButton.enabledByDefault = false;
    withButton.SetActive(true);
    // With a button present only the button is switched off; the object itself stays active.
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(withButton.activeSelf());
    onButton.Toggle();
    EXPECT_TRUE(button.isEnabled());
    onButton.Disable();
    EXPECT_FALSE(button.isEnabled());

    SceneObject& plain = Make("Plain");
    plain.SetActive(false);
    auto& onObject = plain.AddComponent<ToggleEnabled>();
    onObject.enabledByDefault = false;
    plain.SetActive(true);
    // Without a button the object is the thing switched, so it turns itself off during its own
    // activation.
    EXPECT_FALSE(plain.activeSelf());
    // Called on an inactive object: a direct call still works there, which is how the object can
    // come back.
    onObject.Toggle();
    EXPECT_TRUE(plain.activeSelf());
    // Disabling the component counts as switching off, and so takes the object down with it.
    onObject.SetEnabled(false);
    EXPECT_FALSE(plain.activeSelf());

    SceneObject& buttonIgnored = Make("ButtonIgnored");
    buttonIgnored.SetActive(false);
    auto& ignoredButton = buttonIgnored.AddComponent<ToolkitButton>();
    // Tells the component to pass over the button it has and act on the object, as it would if
    // there were none.
    buttonIgnored.AddComponent<ToggleEnabled>().toggleButtonIsEnable = false;
    buttonIgnored.SetActive(true);
    buttonIgnored.GetComponent<ToggleEnabled>()->Disable();
    EXPECT_FALSE(buttonIgnored.activeSelf());
    EXPECT_TRUE(ignoredButton.enabled());
}

TEST_F(UiBehaviours, GuardsKeepControlsFromBeingPressed) {
    SceneObject& faded = Make("Faded");
    auto& group = faded.AddComponent<WidgetGroup>();
    faded.AddComponent<DisableWhileInvisible>().alphaCutoff = 0.5f;
    // Below the cutoff the group takes no input. Exactly at the cutoff, 0.5, it does again.
    group.alpha = 0.4f;
    test.Step();
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.catchesPointerInput);
    group.alpha = 0.5f;
    test.Step();
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.catchesPointerInput);

    SceneObject& moving = Make("Moving");
    auto& button = moving.AddComponent<UIButton>();
    auto& tween = moving.AddComponent<TweenScale>();
    tween.SetEnabled(false);
    tween.duration = 0.5f;
    moving.AddComponent<DisableWhileTweening>().tweener = Ref<UITweener>(tween);
    test.Step();
    EXPECT_TRUE(button.interactable);
    // The button is locked while the tweener runs and freed once its 0.5 s are over.
    tween.PlayForward();
    test.Step();
    EXPECT_FALSE(button.interactable);
    test.StepSeconds(0.6);
    EXPECT_TRUE(button.interactable);

    SceneObject& grouped = Make("Grouped");
    auto& groupOnly = grouped.AddComponent<WidgetGroup>();
    // This object has no button, so the guard falls back to the widget group. The tweener it
    // watches sits on another object, which is allowed.
    grouped.AddComponent<DisableWhileTweening>().tweener = Ref<UITweener>(tween);
    tween.PlayReverse();
    test.Step();
    EXPECT_FALSE(groupOnly.interactable);
}

TEST_F(UiBehaviours, AClickMakesTheButtonWaitASecondOfGameTime) {
    SceneObject& object = Make("Next");
    auto& button = object.AddComponent<UIButton>();
    auto& delay = object.AddComponent<DelayButtonReinteraction>();
    test.Step();
    // The lock takes hold inside the call, before any frame passes, so a second click in the same
    // frame finds the button locked.
    delay.OnClick();
    EXPECT_FALSE(button.interactable);
    test.StepSeconds(0.85);
    EXPECT_FALSE(button.interactable);
    // A full second of real time must not count towards the wait. The two frames after it complete
    // the second of game time.
    test->time().SetTimeScale(0.f);
    test.StepSeconds(1.0);
    EXPECT_FALSE(button.interactable);
    test->time().SetTimeScale(1.f);
    test.Step(2);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(delay.delaying);
}

// A screen size in pixels and the height that the tween must then aim for.
struct AspectCase {
    const char* name;
    int width;
    int height;
    float y;
};

class AspectCases : public UiBehaviours, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectCases, PicksTheTweenTargetForTheScreensShape) {
    // Set before the object is activated, since the shape is looked at on creation.
    test->Service<Screen>().SetSize(GetParam().width, GetParam().height);
    SceneObject& object = Make("Panel");
    object.SetActive(false);
    auto& tween = object.AddComponent<TweenPosition>();
    tween.SetEnabled(false);
    // Starts at 5 on every axis to show that the whole target is replaced: x and z go to 0 and y
    // takes the chosen height.
    tween.to = {5.f, 5.f, 5.f};
    auto& adjust = object.AddComponent<AdjustTweenPostionForAspectRatio>();
    adjust.ToPos_4x3 = 43.f;
    adjust.ToPos_16x9 = 169.f;
    adjust.ToPos_16x10 = 1610.f;
    object.SetActive(true);
    EXPECT_EQ(tween.to, (Vector3{0.f, GetParam().y, 0.f}));
}

// The ratios are about 1.78, 1.6 and 1.33. Portrait, at 0.45, is narrower than all three and gets
// the 4:3 height.
INSTANTIATE_TEST_SUITE_P(Cases, AspectCases,
                         ::testing::Values(AspectCase{"Wide", 1920, 1080, 169.f},
                                           AspectCase{"Sixteen10", 1280, 800, 1610.f},
                                           AspectCase{"FourThree", 1024, 768, 43.f},
                                           AspectCase{"Portrait", 1080, 2400, 43.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiBehaviours, ButtonRandomizerShowsAboutHalfOfTheButtonsThatDoNotFailOnSubmit) {
    SceneObject& row = Make("Row");
    // Kept in creation order, so that the checks below can use an index for each name.
    std::vector<SceneObject*> children;
    for (const char* name : {"A", "B", "Failing", "Plain", "C"}) {
        SceneObject& child = test->scenes().CreateObject(name, row.transform());
        children.push_back(&child);
    }
    children[0]->AddComponent<OrderedButton>();
    // A button of the base type has to be found as well, not just the derived one.
    children[1]->AddComponent<OrderedButtonBase>();
    children[2]->AddComponent<OrderedButton>().failOnSubmit = true;
    children[4]->AddComponent<OrderedButton>();
    // Starts hidden, to show that the randomizer also switches buttons on.
    children[4]->SetActive(false);
    // One draw for each of A, B and C: 0.7 hides A, while 0.2 and 0.1 show B and C. Failing and
    // Plain keep their state and take no draw.
    test.ScriptRandom().QueueValues({0.7f, 0.2f, 0.1f});
    row.AddComponent<ButtonRandomizer>().Randomize();
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_TRUE(children[2]->activeSelf());
    EXPECT_TRUE(children[3]->activeSelf());
    EXPECT_TRUE(children[4]->activeSelf());
}

TEST_F(UiBehaviours, ShuffleChildrenReordersTheSiblingsByTheDraws) {
    SceneObject& row = Make("Row");
    for (const char* name : {"A", "B", "C", "D"})
        test->scenes().CreateObject(name, row.transform());
    // Fisher-Yates from the end: swap 3 with 0, 2 with 2, 1 with 0, 0 with 0.
    test.ScriptRandom().QueueRanges({0, 2, 0, 0});
    // Traced through those swaps, ABCD becomes DBCA, stays so, becomes BDCA and stays so.
    row.AddComponent<ShuffleChildren>().Shuffle();
    std::string order;
    for (int i = 0; i < row.transform().childCount(); ++i)
        order += row.transform().GetChild(i).sceneObject().name();
    EXPECT_EQ(order, "BDCA");
}

TEST_F(UiBehaviours, TimeScalerAndSetActiveSwitchWhatTheySay) {
    SceneObject& object = Make("Switches");
    auto& scaler = object.AddComponent<TimeScaler>();
    // Preset applies this value, and SetAndRetain further down replaces it.
    scaler.presetTimeScale = 0.5f;
    scaler.Preset();
    test.Step();
    EXPECT_FLOAT_EQ(test->time().timeScale(), 0.5f);
    scaler.Zero();
    EXPECT_FLOAT_EQ(test->time().timeScale(), 0.f);
    scaler.SetAndRetain(2.f);
    EXPECT_FLOAT_EQ(scaler.presetTimeScale, 2.f);
    scaler.Normal();
    EXPECT_FLOAT_EQ(test->time().timeScale(), 1.f);
    // Set takes any value for the moment; it is SetAndRetain that is checked for storing its
    // argument.
    scaler.Set(3.f);
    EXPECT_FLOAT_EQ(test->time().timeScale(), 3.f);

    auto& active = object.AddComponent<SetActive>();
    active.False();
    EXPECT_FALSE(object.activeSelf());
    // The object is inactive here, yet a direct call to its component still reaches it and brings
    // it back.
    active.True();
    EXPECT_TRUE(object.activeSelf());
    active.Toggle();
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(UiBehaviours, ParameterSettersDriveTheAnimatorAndLeavingAStateResetsItsTriggers) {
    SceneObject& object = Make("Animated");
    // The animator's states, parameters and transitions, and the setter's names, must all be in
    // place before the object comes alive.
    object.SetActive(false);
    auto& animator = object.AddComponent<Animator>();
    auto& reset = object.AddComponent<ResetTrigger>();
    reset.triggers = {"go"};
    animator.states.resize(2);
    animator.states[0].name = "Idle";
    animator.states[1].name = "Shown";
    // Tied to "Shown" alone, so the trigger is cleared on leaving that state and not on leaving
    // "Idle".
    animator.states[1].behaviours = {Ref<Component>(reset)};
    using Type = AnimatorParameter::Type;
    animator.parameters = {{"go", Type::Trigger, 0.f},
                           {"leave", Type::Bool, 0.f},
                           {"speed", Type::Float, 0.f},
                           {"count", Type::Int, 0.f}};
    using Mode = AnimatorCondition::Mode;
    animator.transitions = {{"Idle", "Shown", {{"go", Mode::If, 0.f}}, false, 1.f},
                            {"Shown", "Idle", {{"leave", Mode::If, 0.f}}, false, 1.f}};
    auto& setter = object.AddComponent<AnimatorParameterSet>();
    // The setter finds each parameter by these names, so they must match the animator's own.
    setter._trigger = "go";
    setter._bool = "leave";
    setter._bool_value = true;
    setter._float = "speed";
    setter._float_value = 2.5f;
    setter._int = "count";
    setter._int_value = 3;
    object.SetActive(true);

    // A trigger is only noted by the call; the animator acts on it in the next frame.
    setter.SetTrigger();
    test.Step();
    EXPECT_EQ(animator.currentState(), "Shown");
    // Fired while shown: without the reset on leaving, it would bring the animator straight back.
    setter.SetTrigger();
    setter.SetBool();
    test.Step();
    EXPECT_EQ(animator.currentState(), "Idle");
    test.Step(2);
    EXPECT_EQ(animator.currentState(), "Idle");

    setter.SetFloat();
    setter.SetInt();
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    // An Int parameter can be read back as a float, so 3 comes out as 3.0.
    EXPECT_FLOAT_EQ(animator.GetFloat("count"), 3.f);

    // With no animator on the object the reference stays empty and SetTrigger simply does nothing.
    auto& unbound = Make("NoAnimator").AddComponent<AnimatorParameterSet>();
    unbound._trigger = "go";
    unbound.SetTrigger();
    EXPECT_FALSE(unbound.animator);
}

TEST_F(UiBehaviours, WireframeDrawsEachTrianglesCornersAsOneStripUntilDeactivated) {
    SceneObject& object = Make("Cone");
    object.SetActive(false);
    auto mesh = std::make_shared<Mesh>("Two");
    // A square of two triangles that share corners 0 and 2, so the shared corners show whether
    // vertices get repeated.
    mesh->vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}};
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto& filter = object.AddComponent<MeshFilter>();
    filter.sharedMesh = mesh;
    auto& renderer = object.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    renderer.sharedMaterial = material;
    auto& wire = object.AddComponent<WireFrameCD>();
    // Set before activation, because that is when the mesh and material are swapped.
    wire.lineShader = Shader::Find("Lines");
    object.SetActive(true);

    // Refers to the generated mesh, and so is read only up to the point where deactivation takes
    // it off the filter.
    const Mesh& drawn = *filter.sharedMesh;
    EXPECT_EQ(drawn.name, "Generated Wireframe");
    // One vertex for each index: 0, 1, 2 and then 0, 2, 3, which makes six out of four. Corners 0
    // and 2 appear twice.
    EXPECT_EQ(drawn.vertices, (std::vector<Vector3>{{0.f, 0.f, 0.f},
                                                    {1.f, 0.f, 0.f},
                                                    {1.f, 1.f, 0.f},
                                                    {0.f, 0.f, 0.f},
                                                    {1.f, 1.f, 0.f},
                                                    {0.f, 1.f, 0.f}}));
    EXPECT_EQ(drawn.uv, std::vector<Vector2>(6, Vector2{0.f, 1.f}));
    EXPECT_EQ(drawn.normals, std::vector<Vector3>(6, Vector3{1.f, 1.f, 1.f}));
    ASSERT_EQ(drawn.subMeshCount(), 1);
    // As the vertices are already in drawing order, the indices just count up, and one strip runs
    // through both triangles.
    EXPECT_EQ(drawn.GetIndices(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(drawn.GetTopology(0), MeshTopology::LineStrip);
    EXPECT_EQ(renderer.sharedMaterial->shader.name(), "Lines");

    // Deactivation puts back the very same mesh and material objects, not copies, so the pointers
    // themselves are compared.
    object.SetActive(false);
    EXPECT_EQ(filter.sharedMesh, mesh);
    EXPECT_EQ(renderer.sharedMaterial, material);
}

}  // namespace
