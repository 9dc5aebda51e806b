#pragma once

#include "platform/assets/Asset.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

namespace platform {
class Sprite;
class TextLabel;
class TweenScale;
class TweenTransform;
class UIImage;
}  // namespace platform

class GamePanel;

// What the missed view says of a miss: the kind of thing that should have been found (its type's name,
// a text that may hold "${key}" references) and how the minigame was lost.
struct MissedIssue {
    std::string typeName;
    bool timedOut = false;
};

// The panel between two minigames: it says whether the issue was found (with its type's picture and
// the feedback text) or missed, adds a strike mark after a miss, and keeps the strike count and the two
// flags that end a run.
//
// Scene data: `resultPanelRight`, `resultPanelWrong`, `IssueTypeImage`, `IssueFeedback`,
// `strikeScaleTweens` and `strikeTransformTweens` (one per strike mark, at least `maxStrikes` each),
// `maxStrikes`, and a GamePanel on the same object. The missed view names what was missed when it has
// them: `MissedTypeImage` (the type's picture), `MissedTypeName`, and the two texts of how it was
// missed, `timedOutText` and `wrongTapText` (which may hold "${key}" references), shown in `MissedHow`.
class ScorePanelController final : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> resultPanelRight;
    platform::Ref<platform::SceneObject> resultPanelWrong;
    platform::Ref<platform::UIImage> IssueTypeImage;
    platform::Ref<platform::TextLabel> IssueFeedback;
    platform::Ref<platform::UIImage> MissedTypeImage;
    platform::Ref<platform::TextLabel> MissedTypeName;
    platform::Ref<platform::TextLabel> MissedHow;
    std::string timedOutText;
    std::string wrongTapText;
    std::vector<platform::Ref<platform::TweenScale>> strikeScaleTweens;
    std::vector<platform::Ref<platform::TweenTransform>> strikeTransformTweens;
    int currentStrike = 0;
    int maxStrikes = 3;
    bool gameIsOver = false;
    bool fullHighwayCreated = false;

    GamePanel* tweenPanel() const { return tweenPanel_.get(); }

    void OnStart() override;

    void Hide();
    // Shows the outcome of a minigame; when it ends, `gameIsOver` is final for that minigame. After a
    // miss the missed view shows the issue type's picture and `missed`.
    platform::Routine ScoreUpdateRoutine(bool success, platform::AssetPtr<platform::Sprite> issueTypeSprite,
                                         std::string issueFB, MissedIssue missed = {});
    // Two seconds later, the game goes on as if the player had tapped next.
    platform::Routine MoveOn();
    void ResetScores();

    static void Describe(platform::TypeBuilder<ScorePanelController>& type);

  private:
    void ShowResult(bool success, const platform::AssetPtr<platform::Sprite>& issueTypeSprite,
                    const std::string& issueFB);
    void ShowMiss(const platform::AssetPtr<platform::Sprite>& issueTypeSprite, const MissedIssue& missed);
    // The strike mark of strike k + 1 stands at its start; false, with an error, when there is none.
    bool PlaceStrikeMark(std::size_t k);
    void MoveStrikeMark(std::size_t k);

    platform::Ref<GamePanel> tweenPanel_;
};
