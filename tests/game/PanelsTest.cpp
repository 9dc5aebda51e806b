/*
 * Drives the game's panels and their texts through being shown, tapped and hidden, and reads back
 * positions, scales, labels and flags. Small objects are wired up first and activated afterwards;
 * the tests that need the game manager or the intro run on the full harness instead. Time is
 * stepped by hand against the tween durations: longer than a tween to see where it ends, or
 * between two durations to see one finish before the other.
 */
#include "game/EndPanelJazz.h"
#include "game/GameFixture.h"
#include "game/GameHarness.h"
#include "game/GameIntroPanelController.h"
#include "game/IntroText.h"
#include "game/OnStreamingLevelLoaded.h"
#include "game/WaitForSceneLoadButton.h"
#include "localization/Localizer.h"
#include "motion/GamePanel.h"
#include "platform/animation/Animator.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenRotation.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "score/ScreenText.h"

using namespace platform;
using game_testing::GameFixture;
using game_testing::GameHarness;

namespace {

class Panels : public GameFixture {};

TEST_F(Panels, APanelComesDownToItsAnchorAndDropsAwayTilting) {
    SceneObject& object = Dormant("Panel");
    object.AddComponent<TweenPosition>().duration = 0.3f;
    auto& tilt = object.AddComponent<TweenRotation>();
    tilt.to = Vector3(0.f, 0.f, 12.f);
    tilt.duration = 0.3f;
    auto& panel = object.AddComponent<GamePanel>();
    panel.topPos_Y = 800;
    panel.bottomPos_Y = -700;
    object.SetActive(true);
    panel.Show();
    // Show puts the panel at topPos_Y at once, before a frame is stepped; the tween then takes 0.3
    // s to bring it to 0, well inside the 0.5 s below.
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 800.f);
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.f);
    EXPECT_TRUE(panel.isActive);
    panel.Hide();
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, -700.f);
    EXPECT_NEAR(object.transform().localRotation().EulerAngles().z, 12.f, 1e-3f);
    EXPECT_FALSE(panel.isActive);
    panel.Show();
    // Hiding left the panel tilted by 12 degrees, so Show has to reset the rotation itself, and
    // does so without a frame passing.
    EXPECT_EQ(object.transform().localRotation(), Quaternion::identity());
}

TEST_F(Panels, TheOutrosThirdNextTapRestartsTheGame) {
    GameHarness game(test);
    SceneObject& object = game.Find("/UI/EndInfo");
    auto& outro = object.AddComponent<IntroText>();
    outro.outro = true;
    outro.introTexts = {"a", "b", "c"};
    // The outro starts on page 0, and two taps reach page 2, the last of three. The third finds no
    // page left, asks for the reset and returns to page 0 with the finished flag still false.
    outro.ClickNext();
    outro.ClickNext();
    EXPECT_FALSE(game.manager().clickedReset);
    outro.ClickNext();
    EXPECT_TRUE(game.manager().clickedReset);
    EXPECT_EQ(outro.instructionNum, 0);
    EXPECT_FALSE(outro.instructionsFinished);
}

TEST_F(Panels, TheLastIntroPageWaitsForTheFirstMinigameToLoad) {
    GameHarness game(test);
    SceneObject& next = game.Find("/UI/Intro/Next");
    SceneObject& spinner = test->scenes().CreateObject("Spinner", next.transform());
    auto& animator = spinner.AddComponent<Animator>();
    for (const char* state : {"LoadAnim", "Empty"}) {
        AnimatorState entry;
        entry.name = state;
        animator.states.push_back(entry);
    }
    animator.defaultState = "Empty";
    auto& indicator = spinner.AddComponent<UIImage>();
    auto& wait = next.AddComponent<WaitForSceneLoadButton>();
    wait.childImage = Ref<UIImage>(indicator);
    game.intro().but = Ref<WaitForSceneLoadButton>(wait);
    game.Step();
    game.HoldLoads(true);
    game.StepSeconds(0.2);
    game.Get<UIButton>("/UI/Start/Play").Press();
    EXPECT_FALSE(wait.enabled());
    auto& button = game.Get<UIButton>("/UI/Intro/Next");
    // Two presses go from the first page to the third and last, where the wait component is found
    // switched on.
    button.Press();
    button.Press();
    EXPECT_TRUE(wait.enabled());
    game.Step(3);
    EXPECT_TRUE(game.manager().waitingOnLoad);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(indicator.enabled());
    EXPECT_TRUE(animator.IsInState("LoadAnim"));
    game.HoldLoads(false);
    // Once released, the load finishes at the next frame; the second frame leaves time for the
    // button to take taps again.
    game.Step(2);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(indicator.enabled());
    EXPECT_TRUE(animator.IsInState("Empty"));
    button.Press();
    EXPECT_TRUE(game.intro().instructionsFinished);
}

TEST_F(Panels, TheTalkBubblesSecondLineIsSmallerWhiteAndLowerAndEveryRunStartsFromTheFirst) {
    SceneObject& panel = Dormant("Guide");
    SceneObject& bubble = test->scenes().CreateObject("Bubble", panel.transform());
    auto& layout = bubble.AddComponent<LayoutRectangle>();
    layout.SetAnchoredPosition({-300.f, 200.f});
    auto& grow = bubble.AddComponent<TweenScale>();
    grow.from = Vector3(0.f, 0.f, 1.f);
    grow.duration = 0.3f;
    SceneObject& thingObject = test->scenes().CreateObject("Thing", bubble.transform());
    auto& thing = thingObject.AddComponent<UIImage>();
    SceneObject& textObject = test->scenes().CreateObject("Text", thingObject.transform());
    auto& text = textObject.AddComponent<TextLabel>();
    text.fontSize = 40;
    text.color = Color(0.1f, 0.1f, 0.1f, 1.f);
    auto& guide = panel.AddComponent<GameIntroPanelController>();
    guide.talkBubbleTween = Ref<TweenScale>(grow);
    guide.theThing = Ref<UIImage>(thing);
    panel.SetActive(true);
    test.Step();
    // The label is not assigned to the guide, which reaches it through the objects it was given;
    // its pointer input is off after the first step.
    EXPECT_FALSE(text.catchesPointerInput);
    // The second run shows that nothing carries over: if the drop of 125 from y 200 to 75 started
    // where the first run ended, the bubble would reach -50, and a font size left at 30 would fail
    // the check for 40.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        guide.Show();
        test.StepSeconds(0.5);
        EXPECT_EQ(text.text, GameIntroPanelController::kReviewThePlans);
        EXPECT_EQ(text.fontSize, 40);
        EXPECT_TRUE(thing.enabled());
        test.StepSeconds(4.5);
        EXPECT_EQ(text.text, GameIntroPanelController::kTapTheIssue);
        EXPECT_EQ(text.fontSize, 30);
        EXPECT_EQ(text.color, Color::white());
        EXPECT_FALSE(thing.enabled());
        EXPECT_FLOAT_EQ(layout.anchoredPosition().y, 75.f);
        EXPECT_FLOAT_EQ(layout.anchoredPosition().x, -300.f);
    }
}

TEST_F(Panels, TheEndScreenHidesExactlyTheVariantItShowedAndPutsThePhoneAway) {
    SceneObject& object = Dormant("End");
    auto& jazz = object.AddComponent<EndPanelJazz>();
    auto scale = [&](const char* name) {
        auto& tween = test->scenes().CreateObject(name, object.transform()).AddComponent<TweenScale>();
        tween.from = Vector3(0.f, 0.f, 1.f);
        tween.duration = 0.2f;
        // Switched off so that the tween does not play by itself once the object is active; the
        // scale stays untouched until the panel starts it.
        tween.SetEnabled(false);
        return Ref<TweenScale>(tween);
    };
    jazz.letterScale = scale("Letters");
    jazz.scoreScale = scale("Score");
    jazz.starScale = scale("Star");
    jazz.score2Tween = scale("Score2");
    jazz.crossesTween = scale("Crosses");
    jazz.btn = scale("Button");
    auto& phone = test->scenes().CreateObject("Phone", object.transform()).AddComponent<TweenPosition>();
    phone.from = Vector3(0.f, -600.f, 0.f);
    phone.duration = 0.4f;
    jazz.phonePopup = Ref<TweenPosition>(phone);
    object.SetActive(true);
    jazz.Show(true);
    test.StepSeconds(1);
    EXPECT_FLOAT_EQ(jazz.letterScale->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(jazz.crossesTween->transform().localScale().x, 1.f);  // never played
    EXPECT_TRUE(phone.sceneObject().activeSelf());
    EXPECT_TRUE(test.log().Contains("This gets shown"));
    jazz.Hide(true);
    EXPECT_TRUE(test.log().Contains("This gets hid"));
    // 0.3 s lies between the 0.2 s of the scale tweens and the 0.4 s of the phone, so the letters
    // are gone while the phone is still moving. The next 0.2 s bring the total to 0.5 s, past the
    // phone's end, and it is switched off.
    test.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(jazz.letterScale->transform().localScale().x, 0.f);
    EXPECT_FLOAT_EQ(jazz.starScale->transform().localScale().x, 0.f);
    EXPECT_TRUE(phone.sceneObject().activeSelf());
    test.StepSeconds(0.2);
    EXPECT_FALSE(phone.sceneObject().activeSelf());
}

TEST_F(Panels, StreamingLevelsRunTheirEventsOnceEveryListedSceneIsAvailable) {
    for (const std::vector<std::string>& levels :
         {std::vector<std::string>{}, std::vector<std::string>{"Main", "NoSuchScene"}}) {
        SCOPED_TRACE(levels.size());
        SceneObject& object = Dormant("Levels");
        auto& waiter = object.AddComponent<OnStreamingLevelLoaded>();
        auto& target = object.AddComponent<GamePanel>();
        waiter.levels = levels;
        waiter.events = {Callback::To(target, "Show")};
        object.SetActive(true);
        test.Step();
        EXPECT_EQ(target.isActive, levels.empty());
        // An empty list fires at the first frame, so nothing more is stepped for it; two names get
        // two further frames, three in all.
        test.Step(static_cast<int>(levels.size()));
        EXPECT_TRUE(target.isActive);
        test->scenes().Destroy(object);
        test.Step();
    }
}

TEST_F(Panels, ScreenTextsComeFromTheCurrentLanguagesTable) {
    test.assets().Add("Strings/es.xml", R"(<strings lang="es">
        <item key="Intro/Page0">Bienvenido</item>
        <item key="Review the plans.">Revisa los planos.</item></strings>)");
    // The table is added before the language is chosen, and both come before the activation, since
    // the first page is put up at that point.
    Localizer::UseLanguage(test.engine(), "es");
    SceneObject& object = Dormant("Intro");
    auto& label = test->scenes().CreateObject("Text", object.transform()).AddComponent<TextLabel>();
    auto& intro = object.AddComponent<IntroText>();
    intro.introText = Ref<TextLabel>(label);
    intro.introTexts = {"${Intro/Page0}", "Plain text", "${Intro/Missing}"};
    object.SetActive(true);
    EXPECT_EQ(label.text, "Bienvenido");
    intro.ClickNext();
    EXPECT_EQ(label.text, "Plain text");
    intro.ClickNext();
    // A key that the table lacks leaves the page as written, markers included.
    EXPECT_EQ(label.text, "${Intro/Missing}");
    // Phrase takes the sentence itself as the key, so one without an entry, like the second, comes
    // back unchanged.
    EXPECT_EQ(ScreenText::Phrase(test.engine(), GameIntroPanelController::kReviewThePlans),
              "Revisa los planos.");
    EXPECT_EQ(ScreenText::Phrase(test.engine(), GameIntroPanelController::kTapTheIssue),
              GameIntroPanelController::kTapTheIssue);
}

}  // namespace
