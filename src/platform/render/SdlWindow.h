#pragma once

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
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window& window() { return *window_; }

  private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

}  // namespace platform
