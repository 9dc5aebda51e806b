#include "game/OrderedTapsMinigame.h"

#include "game/GameManager.h"
#include "game/IssuePart.h"
#include "game/OrderedButton.h"
#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenFill.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "tasks/Triple.h"

using namespace platform;

void OrderedTapsMinigame::OnCreate() {
    engine().log().Message("StartNewGameScene");
    TweenExtensions::PlayForward_FromBeginning(planTween);
    if (TweenFill* clock = timerTween.get()) {
        clock->ResetToBeginning();
        TweenExtensions::Pause(*clock);
    }
    if (UIImage* dial = timerFillImage.get()) dial->SetFillAmount(1.f);
    if (TweenScale* pop = timerScaleTween.get()) {
        pop->ResetToBeginning();
        TweenExtensions::Pause(*pop);
    }
    if (GameManager* manager = GameManager::instance(engine())) issueSpritesDict = manager->issueSpritesDict;
}

void OrderedTapsMinigame::StartMinigame() {
    MiniGameBase::StartMinigame();
    StartRoutine("ShowButtonsAfterDelay", ShowButtonsAfterDelay());
    StartRoutine("ShowPlanRoutine", ShowPlanRoutine());
}

Routine OrderedTapsMinigame::ShowPlanRoutine() {
    // The game timer stays out of sight while the plan shows.
    ShowGameTimer(false);
    co_await Wait::Seconds(0.3f);
    TweenExtensions::PlayForward_FromBeginning(timerScaleTween);
    co_await Wait::Seconds(timerScaleTween ? timerScaleTween->duration : 0.f);
    if (TweenFill* clock = timerTween.get()) {
        clock->duration = showPlanDuration;
        TweenExtensions::PlayForward_FromBeginning(*clock);
    }
    co_await Wait::Seconds(showPlanDuration + 0.1f);
    if (planTween) planTween->PlayReverse();
    if (timerScaleTween) timerScaleTween->PlayReverse();
    co_await Wait::Seconds(0.5f);
    ShowGameTimer(true);
}

void OrderedTapsMinigame::ShowGameTimer(bool visible) {
    GameManager* manager = GameManager::instance(engine());
    if (manager && manager->gameTimerSlider) manager->gameTimerSlider->sceneObject().SetActive(visible);
}

Routine OrderedTapsMinigame::ShowButtonsAfterDelay() {
    co_await Wait::Seconds(delayToStartTimer);
    engine().log().Message("Showing buttons");
    if (orderType == ButtonOrderType::AllAvialable_NoOrder ||
        orderType == ButtonOrderType::AllAvailable_Order) {
        for (const Ref<OrderedButtonBase>& button : buttons)
            if (button) button->Show();
        co_return;
    }
    for (const Ref<OrderedButtonBase>& button : buttons)
        if (button) button->Hide();
    if (buttons.empty() || !buttons.front()) {
        engine().log().Error("A OneByOne minigame needs at least one button");
        co_return;
    }
    buttons.front()->Show();
}

void OrderedTapsMinigame::InitAllIssueParts(int issuePartIndex) {
    std::vector<Triple<Ref<UIImage>, int>> establishedIndexForParts;
    // The length is read on every pass: a linked part may append itself while the loop runs.
    for (std::size_t i = 0; i < issueParts.size(); ++i) {
        IssuePart* part = issueParts[i].get();
        if (!part) {
            engine().log().Error("Issue part " + std::to_string(i) + " of " + name() + " is missing");
            continue;
        }
        part->match = static_cast<int>(i) != issuePartIndex;
        if (!part->match) engine().log().Message(part->name());
        part->TurnOnSituation(establishedIndexForParts);
    }
}

void OrderedTapsMinigame::SetIssueTypeAndFeedback(IssueType type, const std::string& description) {
    engine().log().Message("settype");
    currentIssueType = type;
    currentIssueFB = description;
}

AssetPtr<Sprite> OrderedTapsMinigame::GetIssueSprite() {
    engine().log().Message(EnumName(currentIssueType));
    const auto found = issueSpritesDict.find(currentIssueType);
    return found == issueSpritesDict.end() ? nullptr : found->second;
}

void OrderedTapsMinigame::ButtonHit(OrderedButtonBase& hitButton) {
    if (dontAllowInteraction || gameOver || hitButton.hit) return;
    hitButton.hit = true;
    if (hitButton.hideOnHit) hitButton.Hide();
    if (hitButton.failOnPress) {
        HitFailButton();
        return;
    }
    if (orderType == ButtonOrderType::AllAvailable_Order) {
        auto* ordered = dynamic_cast<OrderedButton*>(&hitButton);
        if (!ordered) {
            engine().log().Error("Under AllAvailable_Order the button " + hitButton.name() +
                                 " must be an OrderedButton");
        } else if (ordered->previousButton && !ordered->previousButton->hit) {
            HitFailButton();
        }
    } else {
        hitButton.Hide();
    }
    CheckCompletion();
}

void OrderedTapsMinigame::HitFailButton() {
    engine().log().Message("Hit Fail Button");
    if (dontAllowInteraction || gameOver) return;
    engine().log().Message("Got here");
    FailMinigame(FailTypes::WRONG_BUTTON);
    for (const Ref<OrderedButtonBase>& button : buttons)
        if (button) button->Hide();
}

void OrderedTapsMinigame::CheckCompletion() {
    if (gameOver) return;
    allButtonsHit = true;
    for (const Ref<OrderedButtonBase>& button : buttons) {
        if (button && !button->failOnPress && !button->hit) allButtonsHit = false;
    }
    if (allButtonsHit) WinMinigame(SuccessTypes::COMPLETED);
}

void OrderedTapsMinigame::Describe(TypeBuilder<OrderedTapsMinigame>& type) {
    type.Base<MiniGameBase>()
        .Field("buttons", &OrderedTapsMinigame::buttons)
        .Field("orderType", &OrderedTapsMinigame::orderType)
        .Field("planTween", &OrderedTapsMinigame::planTween)
        .Field("showPlanDuration", &OrderedTapsMinigame::showPlanDuration)
        .Field("timerTween", &OrderedTapsMinigame::timerTween)
        .Field("timerScaleTween", &OrderedTapsMinigame::timerScaleTween)
        .Field("timerFillImage", &OrderedTapsMinigame::timerFillImage)
        .Field("issueParts", &OrderedTapsMinigame::issueParts)
        .Field("currentIssueType", &OrderedTapsMinigame::currentIssueType)
        .Field("currentIssueFB", &OrderedTapsMinigame::currentIssueFB)
        .Field("loaded", &OrderedTapsMinigame::loaded)
        .Method("ButtonHit", &OrderedTapsMinigame::ButtonHit)
        .Method("HitFailButton", &OrderedTapsMinigame::HitFailButton)
        .Method("EndButton_OnTap", &OrderedTapsMinigame::EndButton_OnTap)
        .Method("InitAllIssueParts", &OrderedTapsMinigame::InitAllIssueParts)
        .Method("SetIssueTypeAndFeedback", &OrderedTapsMinigame::SetIssueTypeAndFeedback);
}
