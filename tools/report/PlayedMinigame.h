#pragma once

#include <chrono>
#include <string>

namespace report {

using TimePoint = std::chrono::system_clock::time_point;

enum class Outcome { Found, WrongTap, TimedOut };

// One minigame a trainee played, as its statement tells it. The texts belong to the report's pool.
struct PlayedMinigame {
    const std::string* statement = nullptr;     // the statement's id
    const std::string* trainee = nullptr;       // the trainee's key (see TraineeSeen)
    const std::string* registration = nullptr;  // the run's
    TimePoint when;
    const std::string* minigame = nullptr;  // the template's activity
    const std::string* minigameName = nullptr;
    const std::string* part = nullptr;  // the issue part's activity; empty when the record does not say
    const std::string* partName = nullptr;
    const std::string* tapped = nullptr;  // the tapped part's identifier; empty on a time-out
    const std::string* tappedName = nullptr;
    const std::string* issueType = nullptr;
    const std::string* rule = nullptr;
    Outcome outcome = Outcome::Found;
    int phase = 0;  // the run's phase, from 1; 0 when not told
    float seconds = 0;
    float timeLimit = 0;
    float pausedSeconds = 0;
    bool adOpen = false;  // an ad window was over it at some time

    bool found() const { return outcome == Outcome::Found; }
};

enum class RunEnding { Won, Failed, GivenUp };

// One run's own statement: how it ended and its score.
struct PlayedRun {
    const std::string* trainee = nullptr;
    const std::string* registration = nullptr;
    TimePoint when;
    RunEnding ending = RunEnding::GivenUp;
    int score = 0;
    int outOf = 0;
};

// Who a statement is about: the account (home page and name) is the key; the name given beside it,
// when there is one, is what the report shows.
struct TraineeSeen {
    const std::string* key = nullptr;
    std::string account;
    std::string homePage;
    std::string name;
};

}  // namespace report
