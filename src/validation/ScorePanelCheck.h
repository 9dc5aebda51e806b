#pragma once

#include "validation/ContentCheck.h"

// The score panel and the score displays: a strike limit of at least 1 with a scale and a transform
// tweener for every strike up to it, the result views, icon and feedback text, the sliding panel on the
// same object; three stars on each score display, and end-scene part lists as long as the first.
class ScorePanelCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;
};
