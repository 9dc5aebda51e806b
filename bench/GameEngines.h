#pragma once

#include <memory>

namespace platform {
class Engine;
class RenderSystem;
}  // namespace platform

// The inspection game's engine as the benchmarks run it: the project's assets, 1/60 s a frame, seed 11,
// the presentation layer, the program's types, touch input and English.
std::unique_ptr<platform::Engine> MakeGameEngine();

// Draws the engine's frames offscreen at 1280x720.
platform::RenderSystem& DrawOffscreen(platform::Engine& engine);

// The main scene drawn offscreen at 1280x720 with the bot playing, stepped until the first minigame
// shows its site and takes taps.
std::unique_ptr<platform::Engine> MinigameInPlay();
