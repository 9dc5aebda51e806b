#pragma once

#include "platform/render/GraphicsDevice.h"
#include "platform/render/SdlResources.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace platform {

// Draws through SDL2's renderer: into a window's renderer, or with the software renderer into an image
// in memory (for machines without a display: every frame is still drawn, so screenshots work). Text
// comes from SDL2_ttf; textures and texts are uploaded once and kept while they are in use. A text's
// handle is its slot and the slot's generation: once the text was dropped, its handle is refused.
class SdlGraphicsDevice final : public GraphicsDevice {
  public:
    // An offscreen image of the given size; fails when SDL refuses.
    static Result<std::unique_ptr<SdlGraphicsDevice>> CreateOffscreen(int width, int height);
    // The renderer of a window the caller keeps alive longer than the device.
    static Result<std::unique_ptr<SdlGraphicsDevice>> CreateForWindow(SDL_Window& window);
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    int width() const override;
    int height() const override;

    void BeginFrame(const Color& clear) override;
    void BeginUnseenFrame() override;
    void SetClip(const std::optional<Rect>& clip) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                   const Color& color) override;
    void DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                       std::span<const int> indices) override;
    void DrawLines(std::span<const Vector2> points, const Color& color) override;
    void DrawPoints(std::span<const Vector2> points, const Color& color) override;
    TextImage PrepareText(const TextRequest& request) override;
    int LineSkip(const TextRequest& request) override;
    void DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) override;
    void EndFrame() override;
    Result<void> SaveScreenshot(const std::filesystem::path& file) override;
    // The pixels of `area` (device pixels, rounded to whole ones) of what has been drawn so far, as a
    // texture to draw elsewhere; the area is cut to the drawing surface. Fails when nothing of it is on
    // the surface or the pixels cannot be read.
    Result<std::shared_ptr<Texture>> Capture(const Rect& area);

  private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SdlPtr<SDL_Texture> texture;
        // No pixel is see-through: drawn at full opacity it is copied, not blended.
        bool opaque = false;
    };
    // A text broken into the lines it is drawn in, and their size; it is drawn into a texture the first
    // time it lands on the target (a label waiting off screen costs its layout only).
    struct TextLayout {
        _TTF_Font* font = nullptr;
        std::vector<std::string> lines;
        int width = 0;
        int height = 0;
        int lineSkip = 0;
        int alignment = 0;
        std::uint32_t ink = 0;  // 0xRRGGBB
    };
    // A laid-out text; a slot that is not used is free.
    struct TextSlot {
        SdlPtr<SDL_Texture> texture;  // none until first drawn
        TextLayout layout;
        std::uint64_t lastFrame = 0;
        std::uint32_t generation = 1;
        std::string key;
        bool used = false;
    };
    // A part of a texture scaled to a size and tinted, ready to be copied pixel for pixel: the software
    // renderer scales and tints far more slowly than it copies.
    struct PreparedKey {
        const Texture* texture;
        int x, y, width, height;
        int toWidth, toHeight;
        std::uint32_t tint;
        bool operator<(const PreparedKey& o) const;
    };
    struct Prepared {
        std::weak_ptr<const Texture> source;
        SdlPtr<SDL_Texture> texture;  // none until it was asked for in two frames running
        std::uint64_t lastFrame = 0;
        bool opaque = false;
    };
    struct OpenFont {
        AssetPtr<FontData> data;
        SdlPtr<_TTF_Font> font;
    };
    using FontKey = std::tuple<const FontData*, int, int>;

    SdlGraphicsDevice(SdlSubsystem ttf, SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer,
                      SDL_Window* window);
    const Upload* UploadFor(const AssetPtr<Texture>& texture);
    SDL_Texture* TextureFor(const AssetPtr<Texture>& texture);
    const Prepared* PreparedFor(const AssetPtr<Texture>& texture, const Upload& upload,
                                const PreparedKey& key);
    _TTF_Font* FontFor(const TextRequest& request);
    std::uint32_t AddText(std::string key, TextLayout layout);
    SDL_Texture* TextureOf(TextSlot& slot);
    // The slot a handle names, or none for a handle of a text that was dropped since.
    TextSlot* SlotOf(std::uint64_t handle);
    void DropText(std::uint32_t index);
    void DropUnused();

    // Whether a box on the target lies wholly outside it.
    bool OffTarget(float left, float top, float right, float bottom) const;
    // The pixels in a texture of the device's, and whether none of them is see-through.
    SdlPtr<SDL_Texture> ConvertedInPlace(const Texture& texture, std::span<const std::uint8_t> pixels,
                                         bool& opaque);
    SdlPtr<SDL_Texture> TintedFromPixels(const Texture& texture, std::uint32_t tint, bool& opaque);
    const Prepared* TintedAsItIs(const AssetPtr<Texture>& texture, const PreparedKey& key);
    void CopyPrepared(const Prepared& prepared, std::uint8_t alpha, const Rect& destination, int width,
                      int height);
    SdlPtr<SDL_Texture> ConvertedAndUploaded(const Texture& texture, std::span<const std::uint8_t> pixels,
                                             bool& opaque);

    // Declared in the order they are needed, so that they go in the reverse one: everything made with
    // the renderer before it, the renderer before the image it draws into, the fonts before SDL2_ttf.
    SdlSubsystem ttf_;
    SdlPtr<SDL_Surface> surface_;  // the offscreen image, or none in a window
    SdlPtr<SDL_Renderer> renderer_;
    SDL_Window* window_;
    std::unordered_map<const Texture*, Upload> uploads_;
    // Where textures are converted on their way up, kept from one upload to the next: a fresh buffer
    // for each would have its memory paged in anew every time, which costs more than the conversion.
    std::vector<std::uint8_t> converting_;
    std::vector<TextSlot> texts_;
    std::vector<std::uint32_t> freeTexts_;
    std::unordered_map<std::string, std::uint32_t> textsByKey_;
    std::map<PreparedKey, Prepared> prepared_;
    std::map<FontKey, OpenFont> fonts_;
    std::uint64_t frame_ = 0;
    // The frame is not shown: draw calls keep the caches' books and touch no pixel.
    bool unseen_ = false;
    // The software renderer, whose textures are images in memory.
    bool software_ = false;
};

}  // namespace platform
