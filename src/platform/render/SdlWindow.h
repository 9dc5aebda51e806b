#pragma once

#include "platform/render/SdlResources.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

// A resizable desktop window; it brings up SDL's video while it lives.
class SdlWindow {
  public:
    // Fails when there is no display to open it on.
    static Result<std::unique_ptr<SdlWindow>> Open(const std::string& title, int width, int height);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window& window() { return *window_; }

  private:
    SdlWindow(SdlSubsystem video, SdlPtr<SDL_Window> window)
        : video_(std::move(video)), window_(std::move(window)) {}

    // Declared first, so that the window goes before the video it needs.
    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
};

}  // namespace platform
