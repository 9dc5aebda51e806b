#pragma once

#include "platform/scene/EnumTraits.h"
#include "terms/GameEnums.h"

#include <array>
#include <string>
#include <string_view>

// The words of the trainer's record: the xAPI version it speaks, the verbs and activity types it uses
// (ADL's registered ones), and the game's own IRIs for its activities and extensions. The IRIs name
// things; nothing is fetched from them, and they stay the same in every deployment so that records
// from different places can be compared.
class XapiVocabulary {
  public:
    static constexpr std::string_view kVersion = "1.0.3";
    // Everything the game names lives below this IRI; it is also the home page of the installation's
    // account when nobody is signed in.
    static constexpr std::string_view kGame = "https://orvannegames.com/xapi/pzr";

    static constexpr std::string_view kPassed = "http://adlnet.gov/expapi/verbs/passed";
    static constexpr std::string_view kFailed = "http://adlnet.gov/expapi/verbs/failed";
    static constexpr std::string_view kCompleted = "http://adlnet.gov/expapi/verbs/completed";
    static constexpr std::string_view kTerminated = "http://adlnet.gov/expapi/verbs/terminated";
    static constexpr std::string_view kInitialized = "http://adlnet.gov/expapi/verbs/initialized";

    // cmi5's: the categories of its own statements and of those that decide moving on, and the context
    // extensions of a launch's session and of its mastery score.
    static constexpr std::string_view kCmi5Category = "https://w3id.org/xapi/cmi5/context/categories/cmi5";
    static constexpr std::string_view kMoveOnCategory =
        "https://w3id.org/xapi/cmi5/context/categories/moveon";
    static constexpr std::string_view kSessionIdExtension =
        "https://w3id.org/xapi/cmi5/context/extensions/sessionid";
    static constexpr std::string_view kMasteryScoreExtension =
        "https://w3id.org/xapi/cmi5/context/extensions/masteryscore";

    static constexpr std::string_view kInteraction = "http://adlnet.gov/expapi/activities/interaction";
    static constexpr std::string_view kSimulation = "http://adlnet.gov/expapi/activities/simulation";
    // The game's own type for the part of a minigame that does not match the plan.
    static constexpr std::string_view kIssuePartType =
        "https://orvannegames.com/xapi/pzr/activity-types/issue-part";

    // The values of the issue-type extension: the game's issue types by name, in the order the game
    // breaks ties between them (the issue type missed most often is the first of those missed as often).
    static constexpr auto kIssueTypes = [] {
        std::array<std::string_view, static_cast<std::size_t>(IssueType::COUNT)> names{};
        for (const auto& entry : platform::EnumEntries<IssueType>()) {
            if (entry.value != IssueType::COUNT) names[static_cast<std::size_t>(entry.value)] = entry.name;
        }
        return names;
    }();

    // The activity of one minigame template, by its kind of scene: ".../minigames/TRENCH/phase-2".
    static std::string MinigameActivity(std::string_view kind, int phaseFolder);
    // The activity of one of its parts: ".../minigames/TRENCH/phase-2/parts/Ladder".
    static std::string PartActivity(std::string_view kind, int phaseFolder, std::string_view part);
    // The activity of a run, which groups its minigames.
    static std::string RunActivity();
    // An extension's IRI: ".../extensions/issue-type".
    static std::string Extension(std::string_view name);
};
