#pragma once

#include "SceneNode.h"

#include <string>

namespace scenegen {

// The recorder that keeps the trainer's record of the runs the game flow controller at `game` plays.
Node RunRecorderObject(const std::string& game);
// The debrief panel (its own template), placed over every other screen of the canvas.
Node DebriefPanelObject();
// The end screen's button that opens the debrief at `panelPath`, in the end screen's lower right corner.
Node DebriefButton(const std::string& panelPath, const std::string& sprite);

}  // namespace scenegen
