#pragma once

#include <functional>

namespace platform {

class Engine;

// Who calls the program's frames. Natively the program does, one after the other on its own thread
// (Engine::Step waits until each is due). In a page the browser does, at each display refresh: a
// program's main function must return to it, and the frames go on after that.
class FrameLoop {
  public:
    // Runs one frame (Engine::Step and what the program does around it); false once the program is
    // done. `shown`: whether anyone will see the frame. A page shows one frame per display refresh; on
    // simulated time it runs as many frames as fit in a refresh, and only the last is shown.
    using Frame = std::function<bool(bool shown)>;
    // After the last frame: gives the program's exit status.
    using Finish = std::function<int()>;

    // Whether Run returns after the last frame (natively), or the program ends there (in a page).
#ifdef __EMSCRIPTEN__
    static constexpr bool kReturnsAfterTheLastFrame = false;
#else
    static constexpr bool kReturnsAfterTheLastFrame = true;
#endif

    // Natively: runs the frames and returns Finish's status. In a page: returns at once (the page goes
    // on) and ends the program with Finish's status after its last frame.
    static int Run(Engine& engine, Frame frame, Finish finish);
};

}  // namespace platform
