#include "platform/render/SdlWindow.h"

#include <SDL.h>

namespace platform {

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const std::string& title, int width, int height) {
    SdlSubsystem video = SdlSubsystem::Sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) return Error(SDL_GetError());
    // Without a display SDL falls back to drivers whose windows nobody sees or can close.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty())
        return Error("no display to show a window on");
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               width, height,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return Error(SDL_GetError());
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(video), std::move(window)));
}

}  // namespace platform
