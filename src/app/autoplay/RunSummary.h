#pragma once

#include "terms/GameEnums.h"

#include <map>
#include <string>
#include <vector>

// What an autoplay run did: each minigame's outcome and the run's end, written to the log as the run
// summary. Content authors read it to balance time limits (the closest calls show how much time a
// careful player had left).
class RunSummary {
  public:
    struct Minigame {
        std::string name;
        IssueType issueType = IssueType::Plans;
        bool found = false;
        bool timedOut = false;
        float seconds = 0.f;  // from the first tap allowed to the outcome
        float timeLimit = 0.f;
    };

    void Add(Minigame minigame) { minigames_.push_back(std::move(minigame)); }
    const std::vector<Minigame>& minigames() const { return minigames_; }

    // The run's end as the game showed it.
    struct Ending {
        bool won = false;
        int played = 0;
        int total = 0;
        int strikes = 0;
        int maxStrikes = 0;
        std::string score;
        std::map<IssueType, int> failures;
        std::string hint;  // empty after a won run
    };

    // The summary's lines, for a run played at `accuracy`.
    std::vector<std::string> Lines(float accuracy, const Ending& ending) const;
    // One line for a minigame that has just ended.
    static std::string Describe(int index, const Minigame& minigame);

  private:
    std::vector<Minigame> minigames_;
};
