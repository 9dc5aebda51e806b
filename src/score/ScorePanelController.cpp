/*
 * Presents the outcome of a minigame and keeps the strike count. ScoreUpdateRoutine fills the
 * right or wrong view, shows the panel, and after a miss counts the strike and animates its mark,
 * while MoveOn runs beside it to advance the game. The game flow controller is reached through
 * UpwardCalls and may be absent. ResetScores takes the panel back to the start of a run.
 */
#include "score/ScorePanelController.h"

#include "motion/GamePanel.h"
#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/UpwardCalls.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/TweenTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "score/GameFlowFlags.h"
#include "score/ScreenText.h"

using namespace platform;

namespace {
// The routine is started and stopped by this name, so both calls must use the same constant.
constexpr const char* kMoveOn = "MoveOn";
}

void ScorePanelController::OnStart() {
    // Fetched before Hide is called, since Hide works through this reference and does nothing
    // while it is empty.
    tweenPanel_ = Ref<GamePanel>(GetComponent<GamePanel>());
    gameIsOver = false;
    Hide();
    for (const Ref<TweenScale>& mark : strikeScaleTweens)
        if (mark) mark->PlayReverse();
}

void ScorePanelController::Hide() {
    if (GamePanel* panel = tweenPanel_.get()) panel->Hide();
}

void ScorePanelController::ShowResult(bool success, const AssetPtr<Sprite>& issueTypeSprite,
                                      const std::string& issueFB) {
    if (resultPanelWrong) resultPanelWrong->SetActive(!success);
    if (resultPanelRight) resultPanelRight->SetActive(success);
    // The picture and feedback below belong to the found view; after a miss, ShowMiss fills the
    // other one.
    if (!success) return;
    engine().log().Message(issueFB);
    if (UIImage* icon = IssueTypeImage.get()) icon->sprite = issueTypeSprite;
    // The log above gets the raw text with its references, while the label gets the resolved one.
    if (TextLabel* feedback = IssueFeedback.get()) feedback->text = ScreenText::Localize(engine(), issueFB);
}

void ScorePanelController::ShowMiss(const AssetPtr<Sprite>& issueTypeSprite, const MissedIssue& missed) {
    if (UIImage* icon = MissedTypeImage.get()) icon->sprite = issueTypeSprite;
    if (TextLabel* name = MissedTypeName.get()) name->text = ScreenText::Localize(engine(), missed.typeName);
    if (TextLabel* how = MissedHow.get())
        how->text = ScreenText::Localize(engine(), missed.timedOut ? timedOutText : wrongTapText);
}

Routine ScorePanelController::ScoreUpdateRoutine(bool success, AssetPtr<Sprite> issueTypeSprite,
                                                 std::string issueFB, MissedIssue missed) {
    // The views are filled before the panel is shown, so it does not come up with the previous
    // result.
    ShowResult(success, issueTypeSprite, issueFB);
    if (!success) ShowMiss(issueTypeSprite, missed);
    // Started rather than awaited, so its two seconds run alongside this routine. The strike steps
    // below take 0.5 + 0.2 + 0.2 + 0.5 = 1.4 seconds, which lets the mark finish before the game
    // is told to go on.
    if (!success) StartRoutine(kMoveOn, MoveOn());
    if (GamePanel* panel = tweenPanel_.get()) panel->Show();
    co_await Wait::Seconds(0.5f);
    if (success) {
        // A found issue adds no strike, but the flag is still set when the count has already
        // reached the limit.
        if (currentStrike >= maxStrikes) gameIsOver = true;
        co_return;
    }
    currentStrike += 1;
    co_await Wait::Seconds(0.2f);
    // Strikes count from 1 and the mark lists from 0: the first miss makes currentStrike 1 and
    // uses index 0.
    const std::size_t k = static_cast<std::size_t>(currentStrike - 1);
    // Without a mark the strike still counts; only the animation and its waits are left out.
    if (PlaceStrikeMark(k)) {
        co_await Wait::Seconds(0.2f);
        MoveStrikeMark(k);
        co_await Wait::Seconds(0.5f);
    }
    // The controller is looked up again at each check, and when there is none the condition is
    // false and the wait ends.
    co_await Wait::While([this] {
        const GameFlowFlags* flow = platform::UpwardCalls::To<GameFlowFlags>(engine());
        return flow && flow->IsWaitingOnLoad();
    });
    if (currentStrike >= maxStrikes) gameIsOver = true;
}

bool ScorePanelController::PlaceStrikeMark(std::size_t k) {
    TweenTransform* move = k < strikeTransformTweens.size() ? strikeTransformTweens[k].get() : nullptr;
    TweenScale* grow = k < strikeScaleTweens.size() ? strikeScaleTweens[k].get() : nullptr;
    // Both tweeners of a mark are required, so a strike beyond either list or with an unset entry
    // is reported by its number counted from 1.
    if (!move || !grow) {
        engine().log().Error("The score panel has no strike mark for strike " + std::to_string(k + 1));
        return false;
    }
    move->sceneObject().SetActive(true);
    // The direction is set before the rewind, so that the mark stands at the start of its forward
    // movement.
    move->SetForward();
    move->ResetToBeginning();
    TweenExtensions::PlayForward_FromBeginning(*grow);
    return true;
}

// Indexes without a range check, so call it only after PlaceStrikeMark has returned true for the
// same k.
void ScorePanelController::MoveStrikeMark(std::size_t k) {
    TweenExtensions::PlayForward_FromBeginning(strikeTransformTweens[k]);
}

Routine ScorePanelController::MoveOn() {
    co_await Wait::Seconds(2.f);
    // Looked up after the wait, so the signal goes to the controller present at that moment, if
    // there is one.
    if (GameFlowFlags* flow = platform::UpwardCalls::To<GameFlowFlags>(engine())) flow->SetClickedNextBtn();
}

void ScorePanelController::ResetScores() {
    for (const Ref<TweenScale>& mark : strikeScaleTweens) {
        engine().log().Message("strike reset");
        if (mark) mark->PlayReverse();
    }
    // A miss's pending "move on" belongs to the run that is being reset.
    StopRoutine(kMoveOn);
    // The count and both run flags are cleared together; maxStrikes is a setting and stays as it
    // is.
    currentStrike = 0;
    gameIsOver = false;
    fullHighwayCreated = false;
    Hide();
}

void ScorePanelController::Describe(TypeBuilder<ScorePanelController>& type) {
    type.Field("resultPanelRight", &ScorePanelController::resultPanelRight)
        .Field("resultPanelWrong", &ScorePanelController::resultPanelWrong)
        .Field("IssueTypeImage", &ScorePanelController::IssueTypeImage)
        .Field("IssueFeedback", &ScorePanelController::IssueFeedback)
        .Field("MissedTypeImage", &ScorePanelController::MissedTypeImage)
        .Field("MissedTypeName", &ScorePanelController::MissedTypeName)
        .Field("MissedHow", &ScorePanelController::MissedHow)
        .Field("timedOutText", &ScorePanelController::timedOutText)
        .Field("wrongTapText", &ScorePanelController::wrongTapText)
        .Field("strikeScaleTweens", &ScorePanelController::strikeScaleTweens)
        .Field("strikeTransformTweens", &ScorePanelController::strikeTransformTweens)
        .Field("currentStrike", &ScorePanelController::currentStrike)
        .Field("maxStrikes", &ScorePanelController::maxStrikes)
        .Field("gameIsOver", &ScorePanelController::gameIsOver)
        .Field("fullHighwayCreated", &ScorePanelController::fullHighwayCreated)
        .Method("Hide", &ScorePanelController::Hide)
        .Method("ResetScores", &ScorePanelController::ResetScores);
}
