#pragma once

#include "SceneNode.h"
#include "main/SceneKit.h"

namespace scenegen {

// The parts of the main scene, one file each; MainScene.cpp puts them in their places.

// The game flow controller and the issue generator, with the default run: every kind of scene, twice per
// phase, through three phases (18 minigames), and a reference to every screen the controller drives.
Node Controller(SceneKit& kit);

// The camera that shows the menu between minigames, and the backdrop it looks at.
Node MenuCamera();
Node MenuBackdrop(const SceneKit& kit);

// The in-game bar: the pause button and the game timer along the top, and the talk bubble that guides the
// first minigame at the bottom. It waits above the screen until a run starts.
Node GameBar(SceneKit& kit);

// The banner between phases, with the number of the phase to come.
Node PhaseBanner(SceneKit& kit);

// The panel after each minigame: the right or the wrong view and the strike marks.
Node ScorePanel(SceneKit& kit);

// The hint for the issue type missed most often, after a failed run.
Node HintPanel(SceneKit& kit);

// The end of a run: the win or the fail variant, the phone with its ending picture, and the button on.
Node EndScreen(SceneKit& kit);

// The intro's pages, and the button that waits for the first minigame to load.
Node IntroPanel(SceneKit& kit);

// The outro's pages after a won run, with the catalogue's links.
Node EndInfo(SceneKit& kit);

// The title, the inspector and the start and credits buttons.
Node StartScreen(SceneKit& kit);

// The credits and the catalogue's links.
Node LinksPanel(SceneKit& kit);

// The pause menu: resume and restart. While it shows, the blind below it (the canvas's object of that
// name, drawn just before the menu) hides the minigame's scene and plan.
constexpr const char* kPauseBlind = "PauseBlind";
Node PausedPanel(SceneKit& kit);

// The short result picture shown when a minigame ends.
Node ResultPanel(SceneKit& kit);

// The recorder that keeps the trainer's record of the game flow controller's runs.
Node RunRecorderObject();
// The debrief after a run (its own template) on a canvas of its own, over every other screen.
Node DebriefCanvas();
// The end screen's button that opens the debrief, right of the button on.
Node DebriefButton(const SceneKit& kit);

}  // namespace scenegen
