/*
 * Tests each minigame template by itself, without the scene list. A template must have a root
 * object with an OrderedTapsMinigame on it; only then do the three helpers look at its plan and
 * times, its buttons and its issue parts. The helpers don't depend on each other, and each adds
 * its problems straight to the shared list, so one pass reports the faults of all three areas.
 */
#include "validation/MinigameCheck.h"

#include "game/IssuePart.h"
#include "game/OrderedButton.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "validation/Required.h"
#include "validation/ValidationContext.h"

#include <algorithm>

namespace {

// The waits of the plan sequence around the clock's pop-in and the plan's own duration.
constexpr float kPlanSequenceWaits = 0.3f + 0.1f + 0.5f;

std::string Seconds(float seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

// Whether a button comes on screen: by itself before its first frame, or among those the minigame shows
// once the plan has gone (all of them, or under OneByOne the first alone).
bool Shown(const OrderedTapsMinigame& game, const OrderedButtonBase& button) {
    if (button.alwaysAvailable) return true;
    // Under OneByOne a button further down the list does not count as shown here, even though it
    // is listed. The empty test must come before front().
    if (game.orderType == ButtonOrderType::OneByOne)
        return !game.buttons.empty() && game.buttons.front() == &button;
    // Compares addresses, so the part must refer to the very button that is listed, not to a
    // similar one.
    return std::any_of(game.buttons.begin(), game.buttons.end(),
                       [&button](const auto& listed) { return listed.get() == &button; });
}

}  // namespace

void MinigameCheck::Run(ValidationContext& context) const {
    for (const ContentDocument* document : context.minigameTemplates) {
        const platform::SceneObject* root = document->root();
        if (!root) {
            // The rest needs the root, so the run goes on with the next template.
            context.problems.Add(document->AtDocument(), "holds no object");
            continue;
        }
        const auto* game = root->GetComponent<OrderedTapsMinigame>();
        if (!game) {
            context.problems.Add(document->At(*root),
                                 "the root carries no OrderedTapsMinigame (\"Null "
                                 "orderedTapsMinigame instance\")");
            continue;
        }
        // The helpers take the minigame by reference, so they run only once the root and its
        // component are known to be there.
        CheckPlan(context.problems, *document, *game);
        CheckButtons(context.problems, *document, *game);
        CheckIssueParts(context.problems, *document, *game);
    }
}

// Reports each missing reference by itself, then the time limits, and last the start delay, which
// can be judged only when the clock's tweener is set.
void MinigameCheck::CheckPlan(ProblemList& problems, const ContentDocument& document,
                              const OrderedTapsMinigame& game) {
    required::Reference(problems, document.At(game, "gameCamera"), game.gameCamera);
    required::Reference(problems, document.At(game, "planTween"), game.planTween);
    required::Reference(problems, document.At(game, "timerTween"), game.timerTween);
    required::Reference(problems, document.At(game, "timerFillImage"), game.timerFillImage);
    const bool clock =
        required::Reference(problems, document.At(game, "timerScaleTween"), game.timerScaleTween);
    if (game.baseTimeLimit <= 0.f)
        problems.Add(document.At(game, "baseTimeLimit"),
                     "is " + Seconds(game.baseTimeLimit) + "; it must be positive");
    // With a base of 5, a minimum of 6 or 0 is reported and 5 itself passes. A base of 0 or less
    // leaves no valid minimum, so it brings this problem along with the one above.
    if (game.minTimeLimit <= 0.f || game.minTimeLimit > game.baseTimeLimit)
        problems.Add(document.At(game, "minTimeLimit"),
                     "is " + Seconds(game.minTimeLimit) +
                         "; it must be positive and at most baseTimeLimit (" + Seconds(game.baseTimeLimit) +
                         ")");
    // The sum below reads the tweener's duration, so it must not be reached without one.
    if (!clock) return;
    // With a tween of 0.25 s and a plan shown for 2 s, the plan is gone after 0.9 + 0.25 + 2 =
    // 3.15 s. A start delay of 3 s is reported and one of 3.5 s passes.
    const float planGone = kPlanSequenceWaits + game.timerScaleTween->duration + game.showPlanDuration;
    if (game.delayToStartTimer < planGone)
        problems.Add(document.At(game, "delayToStartTimer"),
                     "is " + Seconds(game.delayToStartTimer) + ", but the plan shows for " +
                         Seconds(planGone) +
                         ": buttons and the timer would come while the plan still covers the scene");
}

void MinigameCheck::CheckButtons(ProblemList& problems, const ContentDocument& document,
                                 const OrderedTapsMinigame& game) {
    // Only OneByOne needs a first button; under the other order types an empty list is no problem
    // here.
    if (game.orderType == ButtonOrderType::OneByOne && game.buttons.empty())
        problems.Add(document.At(game, "buttons"), "is empty, but OneByOne shows its first button");
    for (std::size_t i = 0; i < game.buttons.size(); ++i) {
        const Location at = document.At(game, "buttons[" + std::to_string(i) + "]");
        const OrderedButtonBase* button = game.buttons[i].get();
        if (!button) {
            problems.Add(at, "is not set");
            // The tests below read the button's object, so an unset element ends here.
            continue;
        }
        // The cast also accepts types derived from OrderedButton. Other order types take any
        // OrderedButtonBase.
        if (game.orderType == ButtonOrderType::AllAvailable_Order &&
            !dynamic_cast<const OrderedButton*>(button))
            problems.Add(at, "'" + button->sceneObject().Path() +
                                 "' is not an OrderedButton, which AllAvailable_Order needs");
        if (!button->sceneObject().GetComponent<platform::UIButton>())
            problems.Add(at, "'" + button->sceneObject().Path() + "' carries no UIButton to tap");
    }
}

// Tests the list, then each part's place in the hierarchy and its button. The last two are
// separate, so one part can be reported for both.
void MinigameCheck::CheckIssueParts(ProblemList& problems, const ContentDocument& document,
                                    const OrderedTapsMinigame& game) {
    if (game.issueParts.empty())
        problems.Add(document.At(game, "issueParts"), "is empty; a minigame needs an issue");
    for (std::size_t i = 0; i < game.issueParts.size(); ++i) {
        const Location at = document.At(game, "issueParts[" + std::to_string(i) + "]");
        const IssuePart* part = game.issueParts[i].get();
        if (!part) {
            problems.Add(at, "is not set");
            continue;
        }
        // The parent must be the root itself; a part one level deeper, inside a grouping object,
        // is reported.
        if (part->sceneObject().parent() != &game.sceneObject())
            problems.Add(at,
                         "'" + part->sceneObject().Path() +
                             "' is not a direct child of the minigame's root, where it finds its minigame");
        // A part without a button passes. The button is judged by how it comes on screen, whether
        // or not it belongs to this minigame's list.
        if (const OrderedButtonBase* button = part->button.get(); button && !Shown(game, *button))
            problems.Add(
                at, "the button of '" + part->sceneObject().Path() +
                        "' is neither always available nor shown with the minigame's buttons, so it is never "
                        "shown when the part shows the issue");
    }
}
