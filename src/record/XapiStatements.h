#pragma once

#include "platform/data/Json.h"

struct MinigameRecord;
class RecordTexts;
class RunRecord;

// A run as xAPI 1.0.3 statements: one per minigame (passed or failed, on the activity of its issue
// part, whose parent is the template's activity; the tapped part as the response, the issue type, how
// it was missed, the rule, the time paused and whether an ad was open), then one for the run
// (completed, failed or terminated, with its score). Every statement carries the run's registration,
// the platform and the language; the minigames are grouped under the run's activity. The actor is the
// run's, and nothing else about the player is written.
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
    platform::Json RunActivity() const;
    platform::Json Context(const RunRecord& run) const;

    const RecordTexts& texts_;
};
