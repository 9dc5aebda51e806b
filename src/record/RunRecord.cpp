/*
 * Works out a run's totals, score text and times afresh on each call from its stored minigames,
 * start time and seconds.
 */
#include "record/RunRecord.h"

#include "game/GameManager.h"

#include <algorithm>
#include <map>

int RunRecord::found() const {
    return static_cast<int>(std::count_if(minigames.begin(), minigames.end(),
                                          [](const MinigameRecord& minigame) { return minigame.found(); }));
}

int RunRecord::strikes() const {
    return static_cast<int>(minigames.size()) - found();
}

std::optional<IssueType> RunRecord::MostMissed() const {
    std::map<IssueType, int> failures;
    for (const MinigameRecord& minigame : minigames)
        if (!minigame.found()) failures[minigame.issueType] += 1;
    // Keeps the empty map of a run without a miss away from MostMissedOf.
    if (failures.empty()) return std::nullopt;
    return GameManager::MostMissedOf(failures);
}

std::string RunRecord::ScoreText() const {
    // The divisor is the length of a complete run: 3 found of 4 played in a run of 18 gives
    // "3/18", not "3/4".
    return std::to_string(found()) + "/" + std::to_string(minigamesPerRun);
}

std::chrono::system_clock::time_point RunRecord::EndedAt() const {
    return TimeAfter(seconds);
}

std::chrono::system_clock::time_point RunRecord::TimeAfter(double after) const {
    return startedAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(after));
}
