#pragma once

namespace platform {

class Engine;

// Adds the service layer (AddServiceLayer), makes the assets decode SVG sprites too, then adds the
// services of the presentation layer, in this order: the live cameras and renderers, colliders and bodies,
// canvases and graphics (and the UI pass over the world), the live tweeners, and the touch and keyboard
// input. Called once at start-up by a program that draws.
void AddPresentationLayer(Engine& engine);

}  // namespace platform
