#include "platform/runtime/FrameLoop.h"

#include "platform/runtime/Engine.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;

// A frame due this soon runs in this display refresh: the next one comes a whole refresh later.
constexpr auto kEarlyEnough = std::chrono::milliseconds(4);
// On simulated time run as fast as the machine allows, how long frames may run before the last of them
// is drawn and the page gets its turn: the run goes on at nearly full speed, still shown ten times a
// second and still taking taps.
constexpr auto kFramesBudget = std::chrono::milliseconds(100);

struct Loop {
    Engine& engine;
    FrameLoop::Frame frame;
    FrameLoop::Finish finish;
    Steady::duration lastFrame{};
    // Whether the clock makes frames wait for their time (real time, or a paced step): each is seen.
    bool paced = false;
};

void Exit(void* status) {
    emscripten_force_exit(static_cast<int>(reinterpret_cast<std::intptr_t>(status)));
}

void End(Loop& loop) {
    emscripten_cancel_main_loop();
    // The loop goes first: what Finish tears down may include what the frames refer to.
    const std::unique_ptr<Loop> ending(&loop);
    const int status = ending->finish();
    // Once this frame's code has returned: nothing of the program may run after its exit.
    emscripten_async_call(&Exit, reinterpret_cast<void*>(static_cast<std::intptr_t>(status)), 0);
}

// One display refresh: the frame that is due, or as many frames as are due and fit when frames come
// faster than the display (time simulated as fast as the machine allows), of which only the last is
// drawn.
void Refresh(void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    const Steady::time_point start = Steady::now();
    for (bool first = true;; first = false) {
        const Steady::time_point now = Steady::now();
        const auto due = loop.engine.NextFrameDue();
        if (due && *due > now + (first ? kEarlyEnough : Steady::duration::zero())) return;
        const bool last = loop.paced || now - start + 2 * loop.lastFrame > kFramesBudget;
        const bool more = loop.frame(last);
        loop.lastFrame = Steady::now() - now;
        if (!more) {
            End(loop);
            return;
        }
        // A clock that waits between frames (real time, a paced step) has each of its frames seen.
        const auto next = loop.engine.NextFrameDue();
        loop.paced = next && *next - now > kEarlyEnough;
        if (last) return;
    }
}

}  // namespace

int FrameLoop::Run(Engine& engine, Frame frame, Finish finish) {
    // The browser's loop holds it from here on; End lets it go.
    auto loop = std::make_unique<Loop>(Loop{engine, std::move(frame), std::move(finish)});
    // 0: at the browser's own pace (requestAnimationFrame); true: main returns to the page now.
    emscripten_set_main_loop_arg(&Refresh, loop.release(), 0, true);
    return 0;
}

}  // namespace platform
