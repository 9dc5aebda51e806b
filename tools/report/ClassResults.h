#pragma once

#include "PlayedMinigame.h"
#include "StatementDigest.h"
#include "TextPool.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
class Json;
}

namespace report {

// One run of a trainee: its minigames' registration, when it ended, and its score.
struct RunSummary {
    const std::string* registration = nullptr;
    TimePoint when;
    int score = 0;       // minigames found
    int outOf = 0;       // of a whole run when its own statement says, else of those played
    int played = 0;      // minigames whose statements came
    bool ended = false;  // its own statement came
    RunEnding ending = RunEnding::GivenUp;
};

// Minigames played and missed, of one issue type or one issue part.
struct MissCount {
    int played = 0;
    int missed = 0;
    int wrongTaps = 0;
    int timeOuts = 0;

    double missRate() const { return played > 0 ? static_cast<double>(missed) / played : 0.0; }
    void Count(const PlayedMinigame& minigame);
};

struct TraineeSummary {
    const std::string* key = nullptr;
    std::string name;  // the name the store gives, else the account's
    std::string account;
    std::string homePage;
    std::vector<RunSummary> runs;  // oldest first
    // By XapiVocabulary::kIssueTypes, and one more for a type the report does not know.
    std::array<MissCount, 5> byIssueType{};
    std::vector<const PlayedMinigame*> misses;  // oldest first
    int minigames = 0;

    const RunSummary* best() const;
    const RunSummary* last() const;
    // The issue type missed most often, ties to the earlier type; empty without a miss.
    std::string_view mostMissed() const;
};

struct PartSummary {
    const std::string* part = nullptr;
    const std::string* partName = nullptr;
    const std::string* minigameName = nullptr;
    const std::string* issueType = nullptr;
    MissCount count;
};

// The class's results from the statements of a store: each statement counted once however often it
// comes (by its id), runs put together by their registration, and the summaries by trainee and by
// issue part. Statements of other activities are passed over.
class ClassResults {
  public:
    ClassResults();
    ClassResults(const ClassResults&) = delete;
    ClassResults& operator=(const ClassResults&) = delete;

    void Add(const platform::Json& statement);
    // Makes the summaries; call once, after the last Add.
    void Finish();

    std::size_t statementsRead() const { return read_; }
    std::size_t statementsCounted() const { return counted_; }
    std::size_t repeats() const { return repeats_; }

    // Every minigame played, oldest first.
    const std::vector<PlayedMinigame>& minigames() const { return minigames_; }
    // By name, then account.
    const std::vector<TraineeSummary>& trainees() const { return trainees_; }
    // The most missed first.
    const std::vector<PartSummary>& parts() const { return parts_; }
    const TraineeSummary* TraineeOf(const std::string* key) const;

  private:
    TextPool texts_;
    StatementDigest digest_;
    // Every statement's id, once; the rows point into it.
    std::unordered_set<std::string> ids_;
    std::unordered_map<const std::string*, TraineeSeen> seen_;
    std::vector<PlayedMinigame> minigames_;
    std::vector<PlayedRun> runs_;
    std::vector<TraineeSummary> trainees_;
    std::unordered_map<const std::string*, std::size_t> traineeIndex_;
    std::vector<PartSummary> parts_;
    std::size_t read_ = 0;
    std::size_t counted_ = 0;
    std::size_t repeats_ = 0;
};

}  // namespace report
