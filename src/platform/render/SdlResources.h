#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct _TTF_Font;

namespace platform {

// Frees each kind of SDL object with its own library's call.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(_TTF_Font* font) const;
};

// An SDL object owned like any other: freed once, when its owner goes, on every path out.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// SDL subsystems (SDL_INIT_VIDEO, ...) or SDL2_ttf, brought up for as long as the object lives.
class SdlSubsystem {
  public:
    // The flags of SDL_InitSubSystem; none for SDL2_ttf.
    static SdlSubsystem Sdl(std::uint32_t flags);
    static SdlSubsystem Ttf();
    SdlSubsystem(SdlSubsystem&& other) noexcept;
    SdlSubsystem& operator=(SdlSubsystem&&) = delete;
    ~SdlSubsystem();

    bool ok() const { return ok_; }

  private:
    SdlSubsystem(bool ttf, std::uint32_t flags, bool ok) : ttf_(ttf), flags_(flags), ok_(ok) {}
    bool ttf_;
    std::uint32_t flags_;
    bool ok_;
};

}  // namespace platform
