#pragma once

#include "platform/scene/EnumTraits.h"
#include "terms/GameEnums.h"

#include <array>
#include <memory>
#include <string>

class SitePicture;

// How a minigame of a run went.
enum class MinigameOutcome { Found = 0, WrongTap = 1, TimedOut = 2 };

// One minigame of a run, as the trainer's record and the debrief tell it.
struct MinigameRecord {
    // The id of its statement, made when the minigame ended; a store that gets it twice keeps one.
    std::string statementId;
    SceneType scene = SceneType::TRAFFIC_CONTROL;
    int phase = 0;        // the run's phase, from 0
    int phaseFolder = 1;  // the template's phase folder ("Phase<n>")
    std::string templatePath;
    // The issue part (its scene-object name) and its label as the scene data gives it (a "${key}" of
    // the string tables, resolved when shown).
    std::string issuePart;
    std::string issuePartLabel;
    // The part the player tapped, the same way: the issue part when it was found, another one for a
    // wrong tap, none when the time ran out.
    std::string tappedPart;
    std::string tappedPartLabel;
    IssueType issueType = IssueType::Plans;
    MinigameOutcome outcome = MinigameOutcome::Found;
    // Game time from the start of the timer to the outcome, and the time limit it ran against.
    double secondsTaken = 0;
    double timeLimit = 0;
    // The issue's feedback text and the rule it cites, as the scene data gives them ("${key}" references
    // are resolved when shown).
    std::string feedback;
    std::string rule;
    // Real time from the start of the run to the outcome.
    double endedAfter = 0;
    // Real seconds the game was stopped (the pause menu, an ad) while the minigame was in play, and
    // whether an ad was over it at some time.
    double pausedSeconds = 0;
    bool adOpen = false;
    // What the minigame showed, for the debrief's pictures; none when it was not set up.
    std::shared_ptr<const SitePicture> picture;

    bool found() const { return outcome == MinigameOutcome::Found; }
};

template <>
struct platform::EnumTraits<MinigameOutcome> {
    static constexpr std::array entries{EnumEntry{MinigameOutcome::Found, "Found"},
                                        EnumEntry{MinigameOutcome::WrongTap, "WrongTap"},
                                        EnumEntry{MinigameOutcome::TimedOut, "TimedOut"}};
};
