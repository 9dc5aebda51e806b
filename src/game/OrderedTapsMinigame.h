#pragma once

#include "game/MiniGameBase.h"
#include "terms/GameEnums.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class TweenFill;
class TweenPosition;
class TweenScale;
class UIImage;
}  // namespace platform

class IssuePart;
class OrderedButtonBase;

// The one kind of minigame: the plan shows for a while, then the player taps the issue part's button
// before the game timer runs out. Its buttons are tapped under an order rule (`orderType`).
//
// Scene data: `buttons`, `orderType`, `planTween` (brings the plan in when played forward),
// `showPlanDuration`, `timerTween` (fills `timerFillImage`, the plan clock), `timerScaleTween` (pops the
// plan clock in), `timerFillImage`, `issueParts` (direct children of this object), and the fields of
// MiniGameBase. Under AllAvailable_Order every button is an OrderedButton; OneByOne needs at least one.
class OrderedTapsMinigame final : public MiniGameBase {
  public:
    std::vector<platform::Ref<OrderedButtonBase>> buttons;
    ButtonOrderType orderType = ButtonOrderType::AllAvialable_NoOrder;
    platform::Ref<platform::TweenPosition> planTween;
    float showPlanDuration = 3.f;
    platform::Ref<platform::TweenFill> timerTween;
    platform::Ref<platform::TweenScale> timerScaleTween;
    platform::Ref<platform::UIImage> timerFillImage;
    std::vector<platform::Ref<IssuePart>> issueParts;
    IssueType currentIssueType = IssueType::Plans;
    std::string currentIssueFB;
    bool loaded = false;

    void StartMinigame() override;
    // Sets up every issue part: the one at `issuePartIndex` shows the issue, every other a match.
    void InitAllIssueParts(int issuePartIndex);
    void SetIssueTypeAndFeedback(IssueType type, const std::string& description);
    platform::AssetPtr<platform::Sprite> GetIssueSprite();
    virtual void ButtonHit(OrderedButtonBase& hitButton);
    virtual void HitFailButton();
    void EndButton_OnTap() { CheckCompletion(); }

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<OrderedTapsMinigame>& type);

  private:
    platform::Routine ShowPlanRoutine();
    platform::Routine ShowButtonsAfterDelay();
    void ShowGameTimer(bool visible);
    void CheckCompletion();

    bool allButtonsHit = false;
    std::map<IssueType, platform::AssetPtr<platform::Sprite>> issueSpritesDict;
};
