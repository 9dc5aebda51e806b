#pragma once

#include "validation/ContentLibrary.h"
#include "validation/MinigameList.h"
#include "validation/ProblemList.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

class GameManager;

// What every check reads: the engine the content was loaded with, the main scene and its controller
// (either may be missing, which the validator has reported), the minigames of the scene list, the
// minigame templates and the documents read so far; and where problems go.
struct ValidationContext {
    platform::Engine& engine;
    ProblemList& problems;
    ContentLibrary& library;
    const ContentDocument* mainScene = nullptr;
    const GameManager* gameManager = nullptr;
    std::optional<MinigameList> minigames;
    // Every minigame template, once each: those of the scene list first, then any other stored at a
    // minigame path ("ScenePrefabs/<kind>/Phase<n>/scene"), which a changed list could reach.
    std::vector<const ContentDocument*> minigameTemplates;
    // What the checks tell beside the problems: how much they looked at.
    std::vector<std::string> summary;

    Location ManagerAt(std::string field) const;
};
