/*
 * Hands SDL objects back to the library that made them and pairs each successful subsystem start
 * with one shutdown, carried by whichever SdlSubsystem holds `ok_`.
 */
#include "platform/render/SdlResources.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

namespace platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

SdlSubsystem SdlSubsystem::Sdl(std::uint32_t flags) {
    return SdlSubsystem(false, flags, SDL_InitSubSystem(flags) == 0);
}

SdlSubsystem SdlSubsystem::Ttf() {
    return SdlSubsystem(true, 0, TTF_Init() == 0);
}

// The source loses `ok_`, so its destructor does nothing and the shutdown happens once, in the new
// owner.
SdlSubsystem::SdlSubsystem(SdlSubsystem&& other) noexcept
    : ttf_(other.ttf_), flags_(other.flags_), ok_(std::exchange(other.ok_, false)) {}

SdlSubsystem::~SdlSubsystem() {
    // A failed start or a moved-from object has nothing to undo.
    if (!ok_) return;
    if (ttf_) {
        TTF_Quit();
    } else {
        SDL_QuitSubSystem(flags_);
    }
}

}  // namespace platform
