#pragma once

#include "validation/ContentCheck.h"

// The issue generator's table: one entry for each kind of scene the scene list plays, with a count for
// each phase that is -1 (learned from the template) or from 1 up to the issue parts of every template
// of that kind in that phase; and enough issue parts that the loops of a phase need not repeat one.
class IssueGeneratorCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;
};
