#pragma once

#include "platform/runtime/FrameSystem.h"
#include "platform/touch/SoftKeyboard.h"

#include <cstdint>
#include <map>

namespace platform {

class Engine;

// Reads the window's events at the start of every frame: the mouse and the touch screen become
// pointer events (the mouse is finger 0 while pressed), typed text and the edit keys go to the
// keyboard queue, and closing the window ends the run. While a text field has the focus, a phone's
// on-screen keyboard is up (SoftKeyboard). Add it before the input system.
class SdlEventPump final : public FrameSystem {
  public:
    explicit SdlEventPump(Engine& engine);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void OnFrameStart() override;

  private:
    int FingerFor(std::int64_t sdlFinger);

    Engine& engine_;
    std::map<std::int64_t, int> fingers_;
    bool mouseDown_ = false;
    SoftKeyboard screenKeyboard_;
};

}  // namespace platform
