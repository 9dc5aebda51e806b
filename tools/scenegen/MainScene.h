#pragma once

#include "Catalogue.h"
#include "SceneNode.h"
#include "StringTables.h"

namespace scenegen {

// The game's main scene ("Main"): the game flow controller with the default scene list, the camera and
// backdrop shown between minigames, and every screen of a run on one canvas.
Json MainScene(const content::General& general, StringTables& texts);

}  // namespace scenegen
