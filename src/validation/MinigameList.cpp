/*
 * Expands the scene list into one record per entry and phase, fetching each template through the
 * library on the way. A template that is not found still gets its record, with a null document.
 */
#include "validation/MinigameList.h"

#include "game/GameManager.h"
#include "validation/ContentLibrary.h"

MinigameList::MinigameList(const GameManager& manager, const Location& managerAt, ContentLibrary& library) {
    for (std::size_t entry = 0; entry < manager.sceneTemplates.size(); ++entry) {
        const GameManager::PhaseSceneList& listed = manager.sceneTemplates[entry];
        // With 3 phases and 2 scene numbers only phases 0 and 1 are added.
        for (int phase = 0; phase < manager.phases && phase < static_cast<int>(listed.sceneNum.size());
             ++phase) {
            const Location at = managerAt.WithField("sceneTemplates[" + std::to_string(entry) +
                                                    "].sceneNum[" + std::to_string(phase) + "]");
            std::string path =
                GameManager::ResourcePathOf(listed.scene, listed.sceneNum[static_cast<std::size_t>(phase)]);
            // Must come before the push below, which moves `path` away.
            const ContentDocument* document = library.Get(path, at);
            minigames_.push_back(
                {listed.scene, static_cast<int>(entry), phase, std::move(path), at, document});
        }
    }
}
