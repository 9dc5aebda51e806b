#pragma once

#include "validation/ProblemList.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
}

// Reads the main scene and every minigame template the scene list can load, the way the game loads
// them (through the engine's assets, compiled with its registered types), and reports what the content
// must hold before a player meets it: one line per problem, "file: object: field: problem".
//
// The engine is the validator's own: its assets are the content to check, every type its scenes name
// is registered, and its platform services are added (the string tables are found through them).
class ContentValidator {
  public:
    static constexpr const char* kMainScene = "Scenes/Main";

    explicit ContentValidator(platform::Engine& engine, std::string mainScene = kMainScene);

    ProblemList Validate() const;
    // The same, with what the checks tell of how much they looked at (one line each) in `summary`.
    ProblemList Validate(std::vector<std::string>& summary) const;

  private:
    platform::Engine& engine_;
    std::string mainScene_;
};
