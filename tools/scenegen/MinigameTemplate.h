#pragma once

#include "Catalogue.h"
#include "SceneNode.h"
#include "StringTables.h"

#include <string>

namespace scenegen {

// The object template of one minigame of the catalogue ("ScenePrefabs/<SceneType>/Phase<n>/scene"):
// the site drawn in the world for the minigame's own camera, its issue parts with every situation, and
// a canvas with the plan, the plan clock and a tap area over each part.
Json MinigameTemplate(const content::Minigame& game, const content::General& general, StringTables& texts);

// The background drawn under every traffic-control minigame.
Json TrafficControlBackground(const std::string& sprite);

// The minigame template's root object name.
std::string RootName(const content::Minigame& game);

}  // namespace scenegen
