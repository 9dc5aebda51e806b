/*
 * Checks the controller's run settings and some of the assets it loads by path, and adds a problem
 * for each one that does not fit. Run stops at once without a game manager, and the steps after it
 * rely on that by dereferencing the manager untested. The steps share nothing but the context, so
 * one step's findings do not hold back the next.
 */
#include "validation/SceneListCheck.h"

#include "game/GameManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "validation/ValidationContext.h"

#include <algorithm>

namespace {

// The banner has sprites for the first three phases only.
constexpr int kBannerPhases = 3;

}  // namespace

void SceneListCheck::Run(ValidationContext& context) const {
    if (!context.gameManager) return;
    CheckProgression(context);
    CheckPhaseBanner(context);
    CheckStoredAssets(context);
}

void SceneListCheck::CheckProgression(ValidationContext& context) {
    const GameManager& manager = *context.gameManager;
    ProblemList& problems = context.problems;
    // No test here returns early, so one pass reports all unfit settings together.
    if (manager.loops < 1)
        problems.Add(context.ManagerAt("loops"),
                     "is " + std::to_string(manager.loops) +
                         "; the progression divides by it, so it must be at least 1");
    if (manager.phases < 1)
        problems.Add(context.ManagerAt("phases"),
                     "is " + std::to_string(manager.phases) + "; a run needs at least one phase");
    if (manager.sceneTemplates.empty())
        problems.Add(context.ManagerAt("sceneTemplates"), "is empty; the progression divides by its length");
    for (std::size_t entry = 0; entry < manager.sceneTemplates.size(); ++entry) {
        const std::vector<int>& folders = manager.sceneTemplates[entry].sceneNum;
        const std::string field = "sceneTemplates[" + std::to_string(entry) + "].sceneNum";
        // The size is cast to int so that a negative `phases` compares as a number below it; in an
        // unsigned comparison it would turn huge and every list would look too short.
        if (static_cast<int>(folders.size()) < manager.phases)
            problems.Add(context.ManagerAt(field), "has " + std::to_string(folders.size()) +
                                                       " entries, fewer than the " +
                                                       std::to_string(manager.phases) + " phases");
    }
    // 1 is exact in a float, so a plain inequality needs no tolerance.
    if (manager.currentDifficultyLevel != 1.f)
        problems.Add(context.ManagerAt("currentDifficultyLevel"),
                     "is " + std::to_string(manager.currentDifficultyLevel) +
                         "; the first run is expected to start at level 1, as every later run does");
}

void SceneListCheck::CheckPhaseBanner(ValidationContext& context) {
    const GameManager& manager = *context.gameManager;
    // Clamping comes before the cast, since a negative count would become a huge unsigned one: 5
    // phases need 3 sprites, 2 need 2 and -1 needs 0.
    const std::size_t needed = static_cast<std::size_t>(std::clamp(manager.phases, 0, kBannerPhases));
    const Location at = context.ManagerAt("phaseNumbers");
    if (manager.phaseNumbers.size() < needed)
        context.problems.Add(at, "has " + std::to_string(manager.phaseNumbers.size()) +
                                     " sprites, fewer than the " + std::to_string(needed) +
                                     " phases the banner shows");
    // Both bounds matter: the first keeps within a list already reported as short, the second
    // leaves sprites beyond the banner's need unchecked.
    for (std::size_t i = 0; i < manager.phaseNumbers.size() && i < needed; ++i) {
        if (!manager.phaseNumbers[i])
            context.problems.Add(at.WithField("phaseNumbers[" + std::to_string(i) + "]"), "is not set");
    }
}

void SceneListCheck::CheckStoredAssets(ValidationContext& context) {
    const Location managerAt = context.ManagerAt({});
    if (const ContentDocument* background =
            context.library.Get(GameManager::kTrafficControlBackground, managerAt)) {
        // The tag is tested on the root object alone, and only when the library gave a background
        // with a root.
        if (const platform::SceneObject* root = background->root();
            root && root->CompareTag(GameManager::kSceneTag)) {
            context.problems.Add(background->At(*root),
                                 std::string("carries the tag \"") + GameManager::kSceneTag +
                                     "\", so the clean-up at the start of a run destroys the background");
        }
    }
    for (const char* ending : {GameManager::kFailEnding, GameManager::kWinEnding}) {
        if (!context.engine.assets().Exists<platform::Sprite>(ending))
            context.problems.Add(managerAt,
                                 std::string("no sprite at resource path '") + ending + "' for the ending");
    }
}
