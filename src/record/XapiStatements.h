#pragma once

#include "platform/data/Json.h"

struct MinigameRecord;
class RecordTexts;
class RunRecord;

// A run as xAPI 1.0.3 statements: one per minigame (passed or failed, on the template's activity,
// with the issue type and how it was missed), then one for the run (completed, failed or terminated,
// with its score). Every statement carries the run's registration, the platform, the language and,
// for the minigames, the run as parent activity. The actor is the run's, and nothing else about the
// player is written.
class XapiStatements {
  public:
    explicit XapiStatements(const RecordTexts& texts) : texts_(texts) {}

    // The run's statements as one JSON array, in the order they happened.
    platform::Json Build(const RunRecord& run) const;

  private:
    platform::Json Minigame(const RunRecord& run, const MinigameRecord& minigame) const;
    platform::Json Run(const RunRecord& run) const;
    platform::Json Actor(const RunRecord& run) const;
    platform::Json Verb(std::string_view id, std::string_view key) const;
    platform::Json Context(const RunRecord& run, bool withParent) const;

    const RecordTexts& texts_;
};
