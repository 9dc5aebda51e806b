#pragma once

#include "terms/GameEnums.h"
#include "validation/Location.h"

#include <string>
#include <vector>

class ContentDocument;
class ContentLibrary;
class GameManager;

// Every minigame a run of the scene list can load: one per entry of `sceneTemplates` and phase, with
// the resource path the controller builds for it and the template found there (none when missing).
class MinigameList {
  public:
    struct Minigame {
        SceneType scene;
        int entry;
        int phase;
        std::string resourcePath;
        Location requestedBy;  // the `sceneNum` element that names the phase folder
        const ContentDocument* document;
    };

    // The phases an entry lacks a `sceneNum` element for are left out (the scene list check reports them).
    MinigameList(const GameManager& manager, const Location& managerAt, ContentLibrary& library);

    const std::vector<Minigame>& minigames() const { return minigames_; }

  private:
    std::vector<Minigame> minigames_;
};
