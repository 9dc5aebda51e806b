#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "tasks/Triple.h"

#include <string>
#include <vector>

namespace platform {
class UIImage;
}

class Issue;
class OrderedButtonBase;

// The plan images already set in this minigame, with the situation index that first set each:
// (image, index, -1) from a matching part, (image, index, index) from the issue part.
using EstablishedPlanIndices = std::vector<Triple<platform::Ref<platform::UIImage>, int>>;

// An element of the site the player may tap. It shows one situation: a matching one, or, when it is the
// minigame's issue part, one that does not match the plan; parts that share a plan image stay consistent.
//
// Scene data: `potentialIssueSituations` and `potentialMatchSituations` (each carrying an Issue; matching
// ones inactive), `button` (its object carries a UI button), `partOfPlan` (may be empty),
// `specialIssuePart`, `label` (the part's name as players read it, usually a "${key}" of the string
// tables). The part is a direct child of the minigame's root.
class IssuePart final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> potentialIssueSituations;
    std::vector<platform::Ref<platform::SceneObject>> potentialMatchSituations;
    platform::Ref<OrderedButtonBase> button;
    platform::Ref<platform::UIImage> partOfPlan;
    bool match = true;
    bool specialIssuePart = false;
    std::string label;

    Issue* GetIssue() const { return _matchIssue.get(); }
    void TurnOnSituation(EstablishedPlanIndices& establishedIndexForParts);

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<IssuePart>& type);

  private:
    void TurnOnMatching(EstablishedPlanIndices& established);
    void TurnOnIssue(EstablishedPlanIndices& established);
    Triple<platform::Ref<platform::UIImage>, int>* Established(EstablishedPlanIndices& established) const;
    // A draw in [0, count) other than `taken`; with no other index to choose, an error and `taken`.
    int DrawOtherThan(int taken, int count, const char* situations);
    void WireIssueButton(Issue& issue);
    void LinkParts(Issue& shown);

    platform::Ref<Issue> _matchIssue;
};
