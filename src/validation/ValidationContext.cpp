/*
 * Locates a field of the game manager within the main scene, for problem reports.
 */
#include "validation/ValidationContext.h"

#include "game/GameManager.h"

// Needs both mainScene and gameManager set, since it dereferences them unchecked.
Location ValidationContext::ManagerAt(std::string field) const {
    return mainScene->At(*gameManager, std::move(field));
}
