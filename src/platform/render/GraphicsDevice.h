#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/FontStyle.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class FontData;

// A corner of a triangle on the drawing surface: device pixels with the origin at the top left.
struct DeviceVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A line of text, laid out and wrapped, as the device will draw it.
struct TextRequest {
    AssetPtr<FontData> font;
    int pixelSize = 14;
    FontStyle style = FontStyle::Normal;
    std::string_view text;
    // Wrap at this many pixels; 0 for no wrapping.
    int wrapWidth = 0;
    // 0 left, 1 centre, 2 right, for the lines of wrapped text.
    int lineAlignment = 0;
    // The colour the text is drawn in; its alpha is given when it is drawn.
    Color color = Color::white();
};

// The text drawn by PrepareText: its size in pixels and the device's handle to it, valid this frame.
struct TextImage {
    int width = 0;
    int height = 0;
    std::uint64_t handle = 0;
};

// Where frames are drawn: a window, an offscreen image, or nothing at all. The passes hand it
// triangles in device pixels; the device keeps its own copies of the textures and texts it is given.
class GraphicsDevice {
  public:
    virtual ~GraphicsDevice() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void BeginFrame(const Color& clear) = 0;
    // Starts a frame nobody will look at: until EndFrame its drawing changes no pixel, yet text is laid
    // out and the frame counts for whatever the device keeps from frame to frame (prepared texts and
    // images), just as if it had been drawn, so that the frames after it come out the same.
    virtual void BeginUnseenFrame() = 0;
    // Drawing outside the rectangle (device pixels) is dropped until the clip is lifted with none.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    // The part `source` (texture pixels, origin at the top left) stretched over `destination`, tinted.
    virtual void DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                           const Color& color) = 0;
    // Triangles, three indices each; textured when a texture is given.
    virtual void DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                               std::span<const int> indices) = 0;
    virtual void DrawLines(std::span<const Vector2> points, const Color& color) = 0;
    virtual void DrawPoints(std::span<const Vector2> points, const Color& color) = 0;
    // Lays out text in its colour (a software device blends a ready-coloured image much faster than it
    // tints one).
    virtual TextImage PrepareText(const TextRequest& request) = 0;
    // Pixels from one line of the request's text to the next, without laying the text out; 0 when the
    // device cannot tell.
    virtual int LineSkip(const TextRequest&) { return 0; }
    // Draws prepared text over a quad (top-left, top-right, bottom-right, bottom-left corners).
    virtual void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) = 0;
    virtual void EndFrame() = 0;

    // Writes what the last frame showed as a PNG file.
    virtual Result<void> SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace platform
