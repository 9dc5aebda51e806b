#pragma once

#include "platform/scene/EnumTraits.h"
#include "record/MinigameRecord.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// How a run ended: the win ending, the fail ending, or a restart before either.
enum class RunEnding { Won = 0, Failed = 1, GivenUp = 2 };

// Who played: an account on a system's home page. The signed-in player's account on the platform (by
// `vxid`), or the installation's identifier on the game's own page when nobody is signed in. The
// player's name from the profile is there only when the deployment's "recordName" asks for it.
struct RecordActor {
    std::string homePage;
    std::string name;
    std::string displayName;
};

// One run of the game as it was played: what the record's statements and the debrief are made from.
class RunRecord {
  public:
    // A new random UUID for each run: the statements' registration.
    std::string registration;
    std::string runStatementId;
    std::chrono::system_clock::time_point startedAt;
    // The string tables' language tag ("en", "es") and the device's platform ("Linux", "Android").
    std::string language;
    std::string platform;
    RecordActor actor;
    std::vector<MinigameRecord> minigames;
    RunEnding ending = RunEnding::GivenUp;
    int minigamesPerRun = 0;
    int maxStrikes = 0;
    // Real time from the start tap to the end.
    double seconds = 0;

    int found() const;
    // Every minigame not found cost a strike.
    int strikes() const;
    // The issue type missed most often, ties going to the lower type; none without a miss.
    std::optional<IssueType> MostMissed() const;
    // "15/18": minigames found over the minigames of a complete run, as the end screen shows it.
    std::string ScoreText() const;
    // When the run ended, and when one of its minigames did.
    std::chrono::system_clock::time_point EndedAt() const;
    std::chrono::system_clock::time_point TimeAfter(double seconds) const;
};

template <>
struct platform::EnumTraits<RunEnding> {
    static constexpr std::array entries{EnumEntry{RunEnding::Won, "Won"},
                                        EnumEntry{RunEnding::Failed, "Failed"},
                                        EnumEntry{RunEnding::GivenUp, "GivenUp"}};
};
