#pragma once

#include "validation/ContentCheck.h"

#include <vector>

class ContentDocument;
class IssuePart;
class LinkedIssue;
class OrderedTapsMinigame;
class ProblemList;

// The issue parts of each minigame template and their situations: a button on a UI button, matching
// situations (inactive until drawn) and, for a part that may show the issue, issue situations, each
// with an Issue whose plan pieces suit its form and whose descriptions line up with its not-matching
// pieces; parts that share a plan image with enough situations for the redraws (and the same number of
// matching ones, which they show by the same index); links to parts named like a situation.
class SituationCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    // The parts in the order the minigame sets them up: its issue parts, then the linked ones.
    static std::vector<const IssuePart*> SetupOrder(const ContentDocument& document,
                                                    const OrderedTapsMinigame& game);
    static void CheckPart(ProblemList& problems, const ContentDocument& document, const IssuePart& part,
                          bool mayShowIssue);
    static void CheckSharedPlanImages(ProblemList& problems, const ContentDocument& document,
                                      const std::vector<const IssuePart*>& order, std::size_t issueParts);
    static void CheckLinks(ProblemList& problems, const ContentDocument& document, const LinkedIssue& link,
                           const OrderedTapsMinigame& game);
};
