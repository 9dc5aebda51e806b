#pragma once

#include "platform/assets/Texture.h"
#include "platform/render/FontData.h"
#include "platform/render/FontStyle.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace content {

struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

// A rectangle in whole pixels, origin at the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A font at the size and in the style texts are written in.
struct Typeface {
    platform::AssetPtr<platform::FontData> font;
    int pixelSize = 17;
    platform::FontStyle style = platform::FontStyle::Normal;
};

// An RGBA picture to draw a contact sheet on, drawn by the engine's offscreen device. Images that are
// drawn smaller are shrunk by averaging their pixels first, so that thin lines survive.
class Canvas {
  public:
    // Fails when the device cannot make an image of that size.
    static platform::Result<Canvas> Create(int width, int height, Rgba background);

    int width() const { return device_->width(); }
    int height() const { return device_->height(); }

    // Starts the picture again, all in `background`.
    void Clear(Rgba background);
    void Fill(PixelRect area, Rgba color);
    void Outline(PixelRect area, Rgba color, int thickness);
    // Draws the part `from` of a texture into `to`.
    void Draw(const platform::AssetPtr<platform::Texture>& texture, PixelRect from, PixelRect to);
    // Writes text wrapped to `wrapWidth`; returns the height it took.
    int Write(const Typeface& face, const std::string& text, int x, int y, int wrapWidth, Rgba color);
    // The height text would take, without writing it.
    int Measure(const Typeface& face, const std::string& text, int wrapWidth);

    platform::Result<void> SavePng(const std::filesystem::path& file);
    // A part of the picture as a texture, to draw it again scaled.
    platform::Result<std::shared_ptr<platform::Texture>> Snapshot(PixelRect area);

  private:
    explicit Canvas(std::unique_ptr<platform::SdlGraphicsDevice> device) : device_(std::move(device)) {}
    platform::TextImage Lay(const Typeface& face, const std::string& text, int wrapWidth, Rgba color);

    std::unique_ptr<platform::SdlGraphicsDevice> device_;
};

// The largest rectangle of the given aspect that fits in `box`, centred in it.
PixelRect FitInside(int width, int height, PixelRect box);

}  // namespace content
