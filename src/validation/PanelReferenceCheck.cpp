/*
 * Looks in the main scene for references and components that the panels and their controller need.
 * The controller's own fields come first, if there is a controller; after that each helper finds
 * the components of one kind in the scene by itself and tests them one by one. The helpers share
 * nothing but the context and the problem list, so their order decides only the order of the
 * report. A kind that does not occur in the scene brings no problem from its helper.
 */
#include "validation/PanelReferenceCheck.h"

#include "game/EndPanelJazz.h"
#include "game/GameIntroPanelController.h"
#include "game/GameManager.h"
#include "game/IntroText.h"
#include "game/WaitForSceneLoadButton.h"
#include "motion/GamePanel.h"
#include "motion/ImageRandomizer.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenRotation.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "validation/Required.h"
#include "validation/ValidationContext.h"

#include <algorithm>

namespace {

// kLastPage is an index counted from 0, so the number of pages is one more: a last page of 4 would
// mean 5 pages.
constexpr std::size_t kIntroPages = IntroText::kLastPage + 1;

// The name must match exactly, including upper and lower case.
bool HasState(const platform::Animator& animator, std::string_view name) {
    return std::any_of(animator.states.begin(), animator.states.end(),
                       [name](const platform::AnimatorState& state) { return state.name == name; });
}

}  // namespace

void PanelReferenceCheck::Run(ValidationContext& context) const {
    // The helpers below take the scene by reference, so nothing can be tested without it.
    if (!context.mainScene) return;
    // Only this step needs the controller. The others search the scene, so a scene without a
    // GameManager still has its panels checked.
    if (context.gameManager) CheckController(context, *context.gameManager);
    CheckIntroTexts(context, *context.mainScene);
    CheckEndPanels(context, *context.mainScene);
    CheckTalkBubbles(context, *context.mainScene);
    CheckLoadWaitButtons(context, *context.mainScene);
    CheckSlidingPanels(context, *context.mainScene);
}

// Tests the controller's fields one by one and doesn't stop at the first that is missing, so a
// single run lists them all. Only the reference is tested here, not what the object behind it
// holds. A field added to GameManager is not picked up by itself; it needs its own line.
void PanelReferenceCheck::CheckController(ValidationContext& context, const GameManager& manager) {
    ProblemList& problems = context.problems;
    // The name is plain text that nothing ties to the member passed beside it. When a field is
    // renamed, both must change, or the report points to the wrong place.
    const auto at = [&context](const char* field) {
        return context.ManagerAt(field);
    };
    // IssueGeneratorCheck returns silently when this one is unset, so the report has to come from
    // here.
    required::Reference(problems, at("issueGenerator"), manager.issueGenerator);
    required::Reference(problems, at("nonGameCamera"), manager.nonGameCamera);
    required::Reference(problems, at("introPanel"), manager.introPanel);
    required::Reference(problems, at("linksPanel"), manager.linksPanel);
    required::Reference(problems, at("startPanel"), manager.startPanel);
    required::Reference(problems, at("phaseUpPanel"), manager.phaseUpPanel);
    required::Reference(problems, at("endScorePanel"), manager.endScorePanel);
    required::Reference(problems, at("endInfoPanel"), manager.endInfoPanel);
    required::Reference(problems, at("pausedPanel"), manager.pausedPanel);
    required::Reference(problems, at("hintPanel"), manager.hintPanel);
    required::Reference(problems, at("minigameResultPanel"), manager.minigameResultPanel);
    required::Reference(problems, at("gameUITween"), manager.gameUITween);
    required::Reference(problems, at("pauseButtonTween"), manager.pauseButtonTween);
    // A list rather than a single reference, so it goes through the list form of the test.
    required::References(problems, at("startObjects"), manager.startObjects, 1);
    required::Reference(problems, at("startButton"), manager.startButton);
    required::Reference(problems, at("nextBtn"), manager.nextBtn);
    required::Reference(problems, at("hintButton"), manager.hintButton);
    required::Reference(problems, at("creditsButton"), manager.creditsButton);
    required::Reference(problems, at("gameTimerSlider"), manager.gameTimerSlider);
    required::Reference(problems, at("gameTimerSliderTween"), manager.gameTimerSliderTween);
    required::Reference(problems, at("scorePanelController"), manager.scorePanelController);
    required::Reference(problems, at("introText"), manager.introText);
    required::Reference(problems, at("jazz"), manager.jazz);
    required::Reference(problems, at("phaseNumber"), manager.phaseNumber);
    required::Reference(problems, at("winState"), manager.winState);
    required::Reference(problems, at("failState"), manager.failState);
    required::Reference(problems, at("endScoreText_Win"), manager.endScoreText_Win);
    required::Reference(problems, at("endScoreText_Fail"), manager.endScoreText_Fail);
    required::Reference(problems, at("phoneImage"), manager.phoneImage);
    required::Reference(problems, at("minigameResultImage"), manager.minigameResultImage);
    required::Reference(problems, at("hintImage"), manager.hintImage);
    required::Reference(problems, at("hintText"), manager.hintText);
    required::Reference(problems, at("strike1"), manager.strike1);
    required::Reference(problems, at("strike2"), manager.strike2);
    required::Reference(problems, at("strike3"), manager.strike3);
}

// Takes each IntroText in the scene, intro and outro alike, whether or not the controller refers
// to it. Texts and pictures are tested the same way: first the length of the list, then each
// element it has.
void PanelReferenceCheck::CheckIntroTexts(ValidationContext& context, const ContentDocument& scene) {
    ProblemList& problems = context.problems;
    for (const IntroText* intro : scene.Find<IntroText>()) {
        required::Reference(problems, scene.At(*intro, "introText"), intro->introText);
        required::Reference(problems, scene.At(*intro, "characterImage"), intro->characterImage);
        // Too short a list is one problem, however many pages are missing. If 5 pages were needed,
        // a list of 3 with an empty second page would give two problems: the length, and
        // introTexts[1].
        if (intro->introTexts.size() < kIntroPages)
            problems.Add(scene.At(*intro, "introTexts"), "has " + std::to_string(intro->introTexts.size()) +
                                                             " pages, fewer than " +
                                                             std::to_string(kIntroPages));
        // Runs over the list's own size and not over kIntroPages, so it stays in range for a short
        // list and also covers pages beyond the needed number.
        for (std::size_t page = 0; page < intro->introTexts.size(); ++page) {
            if (intro->introTexts[page].empty())
                problems.Add(scene.At(*intro, "introTexts[" + std::to_string(page) + "]"), "is empty");
        }
        // Counted apart from the texts: a full set of texts does not make up for a missing
        // picture.
        if (intro->images.size() < kIntroPages)
            problems.Add(scene.At(*intro, "images"), "has " + std::to_string(intro->images.size()) +
                                                         " pictures, fewer than " +
                                                         std::to_string(kIntroPages));
        // As with the texts, pictures beyond the needed number must be set too.
        for (std::size_t page = 0; page < intro->images.size(); ++page) {
            if (!intro->images[page])
                problems.Add(scene.At(*intro, "images[" + std::to_string(page) + "]"), "is not set");
        }
        // The outro's last page plays both links without looking whether they are there.
        if (intro->outro) {
            // Only an outro is held to this; elsewhere the links may stay unset without a problem.
            required::Reference(problems, scene.At(*intro, "link1"), intro->link1);
            required::Reference(problems, scene.At(*intro, "link2"), intro->link2);
        }
    }
}

// Tests the tweeners and the button of each EndPanelJazz found, each under its own field name, so
// several gaps in one panel are reported separately.
void PanelReferenceCheck::CheckEndPanels(ValidationContext& context, const ContentDocument& scene) {
    ProblemList& problems = context.problems;
    for (const EndPanelJazz* jazz : scene.Find<EndPanelJazz>()) {
        required::Reference(problems, scene.At(*jazz, "letterScale"), jazz->letterScale);
        required::Reference(problems, scene.At(*jazz, "scoreScale"), jazz->scoreScale);
        required::Reference(problems, scene.At(*jazz, "starScale"), jazz->starScale);
        required::Reference(problems, scene.At(*jazz, "phonePopup"), jazz->phonePopup);
        required::Reference(problems, scene.At(*jazz, "score2Tween"), jazz->score2Tween);
        required::Reference(problems, scene.At(*jazz, "crossesTween"), jazz->crossesTween);
        required::Reference(problems, scene.At(*jazz, "btn"), jazz->btn);
    }
}

// Two of the guide's references must be set and also lead to an object with a text label; the
// panel image only has to be set.
void PanelReferenceCheck::CheckTalkBubbles(ValidationContext& context, const ContentDocument& scene) {
    ProblemList& problems = context.problems;
    for (const GameIntroPanelController* guide : scene.Find<GameIntroPanelController>()) {
        // The label is looked for only when the reference is set, because the search starts from
        // the object behind it. An unset tween therefore gives one problem, not two. Swapping the
        // two tests would read through a null reference.
        if (required::Reference(problems, scene.At(*guide, "talkBubbleTween"), guide->talkBubbleTween) &&
            !guide->talkBubbleTween->sceneObject().GetComponentInChildren<platform::TextLabel>(true))
            problems.Add(scene.At(*guide, "talkBubbleTween"), "the talk bubble holds no text label");
        required::Reference(problems, scene.At(*guide, "panelImage"), guide->panelImage);
        // Same order as above, for the same reason. The problem is placed on the guide's field,
        // which shows which reference leads to an object without a label.
        if (required::Reference(problems, scene.At(*guide, "theThing"), guide->theThing) &&
            !guide->theThing->sceneObject().GetComponentInChildren<platform::TextLabel>(true))
            problems.Add(scene.At(*guide, "theThing"), "holds no text label");
    }
}

// The button works with components it does not hold as fields, so these are looked up on its
// object. Such problems carry no field name, only the object and the component.
void PanelReferenceCheck::CheckLoadWaitButtons(ValidationContext& context, const ContentDocument& scene) {
    ProblemList& problems = context.problems;
    for (const WaitForSceneLoadButton* button : scene.Find<WaitForSceneLoadButton>()) {
        const platform::SceneObject& object = button->sceneObject();
        // The button and the image must sit on this very object, while the Animator may also sit
        // below it.
        if (!object.GetComponent<platform::UIButton>())
            problems.Add(scene.At(*button, {}), "its object carries no UIButton");
        if (!object.GetComponent<platform::UIImage>())
            problems.Add(scene.At(*button, {}), "its object carries no UIImage");
        // Only the one Animator this search returns is tested; others further down are not looked
        // at.
        const platform::Animator* animator = object.GetComponentInChildren<platform::Animator>(true);
        if (!animator) {
            problems.Add(scene.At(*button, {}),
                         "no Animator on its object or below it for the loading animation");
        } else {
            // Both states are tested even if the first is missing, so an Animator with neither
            // gives two problems. They are placed on the Animator's `states`, where the names are
            // listed, and not on the button.
            for (const char* state :
                 {WaitForSceneLoadButton::kLoadState, WaitForSceneLoadButton::kIdleState}) {
                if (!HasState(*animator, state))
                    problems.Add(scene.At(*animator, "states"),
                                 std::string("has no state \"") + state + "\"");
            }
        }
        // These two are fields of the button itself, so they are tested whether or not an Animator
        // was found.
        required::Reference(problems, scene.At(*button, "childImage"), button->childImage);
        if (!button->altSprite) problems.Add(scene.At(*button, "altSprite"), "is not set");
    }
}

// Each panel needs a tweener for its position and one for its rotation on its own object; a
// picture randomizer is optional.
void PanelReferenceCheck::CheckSlidingPanels(ValidationContext& context, const ContentDocument& scene) {
    ProblemList& problems = context.problems;
    for (const GamePanel* panel : scene.Find<GamePanel>()) {
        const platform::SceneObject& object = panel->sceneObject();
        // The test looks for the component on the object and does not read the panel's `tweenPos`;
        // that name only tells the reader what the component is for. The rotation test below works
        // the same way.
        if (!object.GetComponent<platform::TweenPosition>())
            problems.Add(scene.At(*panel, "tweenPos"),
                         "its object carries no TweenPosition to slide the panel");
        if (!object.GetComponent<platform::TweenRotation>())
            problems.Add(scene.At(*panel, "tweenRot"),
                         "its object carries no TweenRotation to tilt the panel away");
        // A panel without a randomizer is fine. One that has it needs the image to change and at
        // least one sprite to choose from, and both problems are placed on the randomizer, not on
        // the panel.
        if (const ImageRandomizer* randomizer = panel->randomizer.get()) {
            required::Reference(problems, scene.At(*randomizer, "image"), randomizer->image);
            if (randomizer->sprites.empty()) problems.Add(scene.At(*randomizer, "sprites"), "is empty");
        }
    }
}
