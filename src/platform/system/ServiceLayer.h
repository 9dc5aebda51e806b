#pragma once

namespace platform {

class Engine;

// Adds the services of the service layer, in this order: the screen, what the system says about
// itself, the splash, the link opener, the camera-permission bridge, the stores and the HTTP
// transport. Called once at start-up; a program without a display (the console client) stops here.
void AddServiceLayer(Engine& engine);

}  // namespace platform
