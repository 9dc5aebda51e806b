#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "terms/GameEnums.h"

#include <string>
#include <vector>

namespace platform {
class Sprite;
class UIImage;
}  // namespace platform

// One situation of an issue part: what kind of issue it belongs to and how the plan shows it, either as
// a sprite on the part's plan image or as plan objects switched on, or not at all (out of plan).
//
// Scene data: `issueType`, `isIssueAnyway`, `spriteAsPlanPart`, `outOfPlan`, `notMatchDescriptions`
// (one per not-matching variant) and `notMatchSources` (the rule of each), `notMatchPlanPartsSprite` or
// `notMatchPlanPartsObj` (aligned with the descriptions), `matchPlanPartSprite` or `matchPlanPartObj`.
class Issue final : public platform::Component {
  public:
    IssueType issueType = IssueType::Plans;
    bool isIssueAnyway = false;
    bool spriteAsPlanPart = false;
    bool outOfPlan = false;
    std::vector<std::string> notMatchDescriptions;
    // The rule each not-matching variant breaks ("29 CFR 1926.651(c)(2)"), aligned with the descriptions;
    // the debrief cites it.
    std::vector<std::string> notMatchSources;
    std::vector<platform::AssetPtr<platform::Sprite>> notMatchPlanPartsSprite;
    std::vector<platform::Ref<platform::SceneObject>> notMatchPlanPartsObj;
    platform::AssetPtr<platform::Sprite> matchPlanPartSprite;
    platform::Ref<platform::SceneObject> matchPlanPartObj;

    // Shows the matching plan piece, or draws a not-matching variant and shows it (unless `special`);
    // returns `matchPlanPartSprite`, or none for a situation out of the plan.
    platform::AssetPtr<platform::Sprite> SetupIssue(bool matchPlan, platform::UIImage* planPart,
                                                    bool special);
    // The feedback text of the variant drawn; empty when there is none for it.
    std::string GetDescription();
    int nmIndexValue() const { return nmIndex; }
    // The description and the rule of the variant drawn, without a word to the log; empty when there is
    // none for it.
    std::string DescriptionShown() const;
    std::string SourceShown() const;

    static void Describe(platform::TypeBuilder<Issue>& type);

  private:
    void SetupMatching(platform::UIImage* planPart);
    void SetupNotMatching(platform::UIImage* planPart, bool special);

    int nmIndex = 0;
};
