#pragma once

#include "platform/data/Json.h"

#include <string>

namespace report_testing {

// One minigame of a run as the game's record writes it.
struct Minigame {
    std::string id;
    std::string trainee;  // the account's name
    std::string registration;
    std::string when;  // ISO 8601
    std::string kind = "TRENCH";
    int phase = 1;
    std::string part = "Ladder";
    std::string partName = "Ladder";
    bool found = true;
    bool timedOut = false;
    std::string tapped = "Ladder";  // ignored when timed out
    std::string tappedName = "Ladder";
    std::string issueType = "Safety";
    std::string rule = "29 CFR 1926.1053(b)(1)";
    std::string traineeName;  // the actor's name, when the record names the player
};

platform::Json MinigameStatement(const Minigame& minigame);
// A run's own statement: "completed", "failed" or "terminated", with its score out of 18.
platform::Json RunStatement(const std::string& id, const std::string& trainee,
                            const std::string& registration, const std::string& when, const std::string& verb,
                            int score);

}  // namespace report_testing
