#pragma once

#include "game/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEngine.h"

#include <string>
#include <vector>

class IntroText;
class OrderedTapsMinigame;
class ScorePanelController;

namespace platform {
class TypeRegistry;
}

namespace game_testing {

// Registers every type the game's scene data names: the engine's animation, rendering, UI and toolkit
// types, the tweeners, the score panel's and the game's own.
void RegisterGameSceneTypes(platform::TypeRegistry& types);

// A small game scene with every screen the controller refers to and nine tiny minigame templates
// ("ScenePrefabs/<kind>/Phase<n>/scene", two issue parts each, root named "<kind>-<n>"). Loads finish
// at the next frame unless they are held.
class GameHarness {
  public:
    struct Options {
        int loops = 2;
        int phases = 3;
        // Kinds of scene of the list, in order; each entry loads Phase p+1 in phase p.
        std::vector<std::string> scenes{"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"};
        bool shuffleGames = false;
        float baseTimeLimit = 3.f;
        float minTimeLimit = 1.f;
        float difficultyStep = 0.2f;
        float minimumDifficulty = 0.5f;
        // How long each minigame shows its plan, with the plan clock filling meanwhile.
        float showPlanDuration = 0.1f;
    };

    GameHarness(testing_support::TestEngine& test, Options options);
    explicit GameHarness(testing_support::TestEngine& test) : GameHarness(test, Options{}) {}

    GameManager& manager() const;
    ScorePanelController& score() const;
    IntroText& intro() const;
    platform::SceneObject& Find(const std::string& path) const;
    template <class T>
    T& Get(const std::string& path) const {
        return *Find(path).GetComponent<T>();
    }

    // Steps frames, finishing every asynchronous load that is pending at each, unless loads are held.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    void HoldLoads(bool hold) { holdLoads_ = hold; }

    // Taps start once the start button takes taps, then turns the three intro pages.
    void StartRun();
    // Steps until a minigame is in play and takes taps; false when none comes within `seconds`.
    bool WaitForPlay(double seconds = 30.0);
    OrderedTapsMinigame* minigame() const;
    void TapIssue();
    void TapWrongPart();
    // Taps next on the score panel once the routine waits for it.
    void TapNext();
    // Plays one minigame: found (true) or missed with a wrong tap (false), then moves on.
    void PlayMinigame(bool found);
    int LiveMinigames() const;

  private:
    testing_support::TestEngine& test_;
    bool holdLoads_ = false;
};

}  // namespace game_testing
