#pragma once

#include "validation/ContentCheck.h"

class ContentDocument;
class OrderedTapsMinigame;
class ProblemList;

// Each minigame template's OrderedTapsMinigame, on its root: its camera (enabled without a check), the plan's
// tweeners and clock, time limits, a start delay that lets the plan go before buttons and the timer
// come, the buttons its order rule needs (a non-empty list for OneByOne, OrderedButtons only for
// AllAvailable_Order) each on a UI button, and issue parts that are direct children of the root whose
// buttons come on screen (always available, or shown with the minigame's buttons).
class MinigameCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    static void CheckPlan(ProblemList& problems, const ContentDocument& document,
                          const OrderedTapsMinigame& game);
    static void CheckButtons(ProblemList& problems, const ContentDocument& document,
                             const OrderedTapsMinigame& game);
    static void CheckIssueParts(ProblemList& problems, const ContentDocument& document,
                                const OrderedTapsMinigame& game);
};
