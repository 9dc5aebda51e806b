#pragma once

#include "record/MinigameRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

class RunRecord;

// The debrief's words in the current language, from the string tables ("Debrief/..." and the enum
// names): each minigame's lines and the run's summary.
class DebriefText {
  public:
    explicit DebriefText(platform::Engine& engine) : engine_(engine) {}

    // "3. Trench, phase 2"
    std::string Title(const MinigameRecord& minigame, int position) const;
    std::string IssueTypeName(IssueType type) const;
    std::string Outcome(MinigameOutcome outcome) const;
    // "4.2 s of 8 s"
    std::string Time(double taken, double limit) const;
    // The feedback text with its references resolved.
    std::string Feedback(const MinigameRecord& minigame) const;
    // "Rule: 29 CFR 1926.651(c)(2)"; empty without a rule.
    std::string Rule(const MinigameRecord& minigame) const;
    // "Score 15/18 · Strikes 2/3 · Most missed: PPE", or that no run was played.
    std::string Summary(const RunRecord* run) const;
    // A word of the debrief itself ("Title", "Close").
    std::string Word(std::string_view name) const;

  private:
    std::string Seconds(double seconds) const;

    platform::Engine& engine_;
};
