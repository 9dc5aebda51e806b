#pragma once

#include "validation/ContentCheck.h"

// The controller's issue-type table: an entry, with an icon and a hint text, for each of the four
// issue types (the hint panel and the score panel look them up without a fallback).
class IssueTypeCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;
};
