#pragma once

#include "platform/assets/Texture.h"
#include "platform/render/SdlResources.h"
#include "platform/runtime/Result.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace content {

using SurfacePtr = platform::SdlPtr<SDL_Surface>;
using FontPtr = platform::SdlPtr<TTF_Font>;

struct Rgba {
    Uint8 r, g, b, a = 255;
};

// An RGBA picture to draw a contact sheet on.
class Canvas {
  public:
    Canvas(int width, int height, Rgba background);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    void Fill(SDL_Rect area, Rgba color);
    void Outline(SDL_Rect area, Rgba color, int thickness);
    // Draws the part `from` of a texture into `to`, averaging pixels when it shrinks so thin lines survive.
    void Draw(const platform::Texture& texture, SDL_Rect from, SDL_Rect to);
    // Writes text wrapped to `wrapWidth`; returns the height it took.
    int Write(TTF_Font& font, const std::string& text, int x, int y, int wrapWidth, Rgba color);

    platform::Result<void> SavePng(const std::string& file) const;
    // The picture as a texture, to draw it again scaled.
    platform::Texture Snapshot() const;

  private:
    SurfacePtr surface_;
};

// The largest rectangle of the given aspect that fits in `box`, centred in it.
SDL_Rect FitInside(int width, int height, SDL_Rect box);

}  // namespace content
