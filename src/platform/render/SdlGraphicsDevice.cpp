#include "platform/render/SdlGraphicsDevice.h"

#include "platform/assets/PngWriter.h"
#include "platform/render/FontData.h"
#include "platform/render/TextLines.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace platform {

namespace {

constexpr std::uint64_t kTextFramesKept = 120;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

std::vector<SDL_FPoint> ToSdl(std::span<const Vector2> points) {
    std::vector<SDL_FPoint> converted;
    converted.reserve(points.size());
    for (const Vector2& p : points)
        converted.push_back({p.x, p.y});
    return converted;
}

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

void Tint(SDL_Texture* texture, const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Normal:
            return TTF_STYLE_NORMAL;
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
    return TTF_STYLE_NORMAL;
}

// Text images larger than this across or down are cut: no renderer holds a larger texture.
constexpr int kMaxTextPixels = 16384;

// The text's lines, broken here (the font library's own wrapping measures the rest of the text again for
// every line, which takes minutes for a long one), and the size of the image they are drawn in, as the
// library would draw them one by one. Lines and parts of lines that fall outside `maxWidth` x
// `maxHeight` are left out.
struct LaidOut {
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
};

LaidOut LayOutLines(TTF_Font* font, std::string_view text, int wrapWidth, int maxWidth, int maxHeight) {
    const int skip = std::max(1, TTF_FontLineSkip(font));
    const int height = TTF_FontHeight(font);
    const std::size_t maxLines =
        maxHeight > height ? 1 + static_cast<std::size_t>((maxHeight - height) / skip) : 1;
    const auto advance = [font](char32_t previous, char32_t current) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, step = 0;
        if (TTF_GlyphMetrics32(font, current, &minX, &maxX, &minY, &maxY, &step) != 0) return 0;
        return step + (previous ? TTF_GetFontKerningSizeGlyphs32(font, previous, current) : 0);
    };
    const auto measure = [font](std::string_view piece) {
        int width = 0;
        return TTF_SizeUTF8(font, std::string(piece).c_str(), &width, nullptr) == 0 ? width : 0;
    };
    LaidOut laidOut;
    laidOut.lineSkip = skip;
    int widest = 0;
    for (const TextLine& line : TextLines::Break(text, wrapWidth, maxWidth, maxLines, advance, measure)) {
        std::string piece(text.substr(line.begin, line.end - line.begin));
        // As wide as the library draws it.
        if (!piece.empty()) widest = std::max(widest, measure(piece));
        laidOut.lines.push_back(std::move(piece));
    }
    const int lines = static_cast<int>(laidOut.lines.size());
    laidOut.width = std::min(maxWidth, wrapWidth > 0 && lines > 1 ? std::max(wrapWidth, widest) : widest);
    laidOut.height = std::min(maxHeight, skip * (lines - 1) + height);
    return laidOut;
}

// The laid-out lines drawn in `ink`, aligned left (0), centred (1) or right (2).
SdlPtr<SDL_Surface> RenderLines(TTF_Font* font, const std::vector<std::string>& lines, int width, int height,
                                int lineSkip, int alignment, SDL_Color ink) {
    SdlPtr<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const SdlPtr<SDL_Surface> line(TTF_RenderUTF8_Blended(font, lines[i].c_str(), ink));
        if (!line) continue;
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
        const int x = alignment == 1 ? (width - line->w) / 2 : alignment == 2 ? width - line->w : 0;
        SDL_Rect to{x, lineSkip * static_cast<int>(i), line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, image.get(), &to);
    }
    return image;
}

// RGBA pixels (bytes red, green, blue, alpha) written as the surfaces' ARGB8888, which lies in memory as
// blue, green, red, alpha: red and blue swap places, four pixels at a time as 32-bit lanes (masks and
// shifts, which every x86-64 processor has in vector form). Returns whether every pixel is opaque, found
// on the way.
bool ToSurfaceFormat(std::span<const std::uint8_t> rgba, int width, int height, std::uint8_t* to, int pitch) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "ARGB8888 lies in memory as blue, green, red, alpha");
    using Pixels = std::uint32_t __attribute__((vector_size(16)));
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    constexpr std::uint32_t kKept = 0xff00ff00u, kLow = 0x000000ffu, kAlpha = 0xff000000u;
    Pixels alphas{kAlpha, kAlpha, kAlpha, kAlpha};
    std::uint32_t alpha = kAlpha;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        std::uint8_t* out = to + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        std::size_t x = 0;
        for (; x + 16 <= rowBytes; x += 16) {
            Pixels four;
            std::memcpy(&four, in + x, sizeof four);
            const Pixels swapped = (four & kKept) | ((four >> 16) & kLow) | ((four & kLow) << 16);
            std::memcpy(out + x, &swapped, sizeof swapped);
            alphas &= four;
        }
        for (; x < rowBytes; x += 4) {
            std::uint32_t one;
            std::memcpy(&one, in + x, sizeof one);
            const std::uint32_t swapped = (one & kKept) | ((one >> 16) & kLow) | ((one & kLow) << 16);
            std::memcpy(out + x, &swapped, sizeof swapped);
            alpha &= one;
        }
    }
    return ((alpha & alphas[0] & alphas[1] & alphas[2] & alphas[3]) & kAlpha) == kAlpha;
}

bool AxisAligned(const Vector2 (&c)[4]) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[1].x > c[0].x &&
           c[3].y > c[0].y;
}

}  // namespace

Result<std::unique_ptr<SdlGraphicsDevice>> SdlGraphicsDevice::CreateOffscreen(int width, int height) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return Error(SDL_GetError());
    SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return Error(SDL_GetError());
    return std::unique_ptr<SdlGraphicsDevice>(
        new SdlGraphicsDevice(SdlSubsystem::Ttf(), std::move(surface), std::move(renderer), nullptr));
}

Result<std::unique_ptr<SdlGraphicsDevice>> SdlGraphicsDevice::CreateForWindow(SDL_Window& window) {
#ifdef __EMSCRIPTEN__
    // A page's frames come at the display's refreshes already (requestAnimationFrame).
    constexpr Uint32 kPaced = 0;
#else
    constexpr Uint32 kPaced = SDL_RENDERER_PRESENTVSYNC;
#endif
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | kPaced));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return Error(SDL_GetError());
    return std::unique_ptr<SdlGraphicsDevice>(
        new SdlGraphicsDevice(SdlSubsystem::Ttf(), nullptr, std::move(renderer), &window));
}

SdlGraphicsDevice::SdlGraphicsDevice(SdlSubsystem ttf, SdlPtr<SDL_Surface> surface,
                                     SdlPtr<SDL_Renderer> renderer, SDL_Window* window)
    : ttf_(std::move(ttf)), surface_(std::move(surface)), renderer_(std::move(renderer)), window_(window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int SdlGraphicsDevice::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, nullptr);
    return w;
}

int SdlGraphicsDevice::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), nullptr, &h);
    return h;
}

void SdlGraphicsDevice::BeginFrame(const Color& clear) {
    ++frame_;
    unseen_ = false;
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
}

void SdlGraphicsDevice::BeginUnseenFrame() {
    ++frame_;
    unseen_ = true;
}

void SdlGraphicsDevice::SetClip(const std::optional<Rect>& clip) {
    if (unseen_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    // Within the target first, so that a clip of any size (infinite, or not a number) makes int pixels.
    const auto within = [](float value, int limit) {
        return value >= 0.f ? std::min(value, static_cast<float>(limit)) : 0.f;
    };
    const int x = static_cast<int>(std::floor(within(clip->x, width())));
    const int y = static_cast<int>(std::floor(within(clip->y, height())));
    const SDL_Rect rect{
        x, y, std::max(0, static_cast<int>(std::ceil(within(clip->x + clip->width, width()))) - x),
        std::max(0, static_cast<int>(std::ceil(within(clip->y + clip->height, height()))) - y)};
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlGraphicsDevice::FillRect(const Rect& rect, const Color& color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || unseen_) return;
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending, which the software renderer does pixel by pixel.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_.get(), &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlGraphicsDevice::TextureFor(const AssetPtr<Texture>& texture) {
    const Upload* upload = UploadFor(texture);
    return upload ? upload->texture.get() : nullptr;
}

const SdlGraphicsDevice::Upload* SdlGraphicsDevice::UploadFor(const AssetPtr<Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto found = uploads_.find(texture.get());
    if (found != uploads_.end()) {
        if (found->second.source.lock() == texture) return &found->second;
        uploads_.erase(found);
    }
    SdlPtr<SDL_Texture> uploaded;
    bool opaque = false;
    // Pixels read only for the upload (a drawing kept from an earlier run) are not kept: the texture on
    // the device holds them now.
    texture->UsePixels([&](std::span<const std::uint8_t> pixels) {
        uploaded = software_ ? ConvertedInPlace(*texture, pixels, opaque)
                             : ConvertedAndUploaded(*texture, pixels, opaque);
    });
    if (!uploaded) return nullptr;
    SDL_SetTextureBlendMode(uploaded.get(), SDL_BLENDMODE_BLEND);
    Upload& upload = uploads_[texture.get()];
    upload = {texture, std::move(uploaded), opaque};
    return &upload;
}

// In the drawing surface's own format, so that copies need no conversion pixel by pixel. The software
// renderer's textures are images in memory: the pixels are converted straight into one.
SdlPtr<SDL_Texture> SdlGraphicsDevice::ConvertedInPlace(const Texture& texture,
                                                        std::span<const std::uint8_t> from, bool& opaque) {
    SdlPtr<SDL_Texture> made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, texture.width(),
                                               texture.height()));
    void* pixels = nullptr;
    int pitch = 0;
    if (!made || SDL_LockTexture(made.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    opaque =
        ToSurfaceFormat(from, texture.width(), texture.height(), static_cast<std::uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(made.get());
    return made;
}

// Another renderer keeps a texture where it draws (a graphics card's memory): the pixels are converted on
// the way, in a buffer kept from one upload to the next.
SdlPtr<SDL_Texture> SdlGraphicsDevice::ConvertedAndUploaded(const Texture& texture,
                                                            std::span<const std::uint8_t> from,
                                                            bool& opaque) {
    const int pitch = texture.width() * 4;
    if (converting_.size() < from.size()) converting_.resize(from.size());
    opaque = ToSurfaceFormat(from, texture.width(), texture.height(), converting_.data(), pitch);
    SdlPtr<SDL_Texture> made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height()));
    if (made) SDL_UpdateTexture(made.get(), nullptr, converting_.data(), pitch);
    return made;
}

bool SdlGraphicsDevice::PreparedKey::operator<(const PreparedKey& o) const {
    return std::tie(texture, x, y, width, height, toWidth, toHeight, tint) <
           std::tie(o.texture, o.x, o.y, o.width, o.height, o.toWidth, o.toHeight, o.tint);
}

// The whole image in the surfaces' format with each colour channel scaled by the tint's, as the
// renderer's own tinted copy computes it ((channel x tint) / 255), alpha kept; only for the software
// renderer, whose textures are images in memory. Two pixels at a time, byte by byte as they will lie in
// memory (blue, green, red, alpha; the alpha scaled by 255), in 16-bit lanes: (value x scale) / 255
// exactly, as (p + 1 + (p >> 8)) >> 8. `opaque` tells whether every pixel is.
SdlPtr<SDL_Texture> SdlGraphicsDevice::TintedFromPixels(const Texture& texture, std::uint32_t tint,
                                                        bool& opaque) {
    SdlPtr<SDL_Texture> made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, texture.width(),
                                               texture.height()));
    void* to = nullptr;
    int pitch = 0;
    if (!made || SDL_LockTexture(made.get(), nullptr, &to, &pitch) != 0) return nullptr;
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "ARGB8888 lies in memory as blue, green, red, alpha");
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    using Pixels = std::uint32_t __attribute__((vector_size(16)));
    const auto r = static_cast<std::uint16_t>((tint >> 16) & 255),
               g = static_cast<std::uint16_t>((tint >> 8) & 255), b = static_cast<std::uint16_t>(tint & 255);
    // In RGBA order, as the pixels come; swapped to blue, green, red, alpha once tinted.
    const Lanes scale{r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    constexpr std::uint32_t kKept = 0xff00ff00u, kLow = 0x000000ffu;
    const auto rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    texture.UsePixels([&](std::span<const std::uint8_t> pixels) {
        Bytes alphas{};
        alphas = ~alphas;
        std::uint8_t alpha = 255;
        for (int y = 0; y < texture.height(); ++y) {
            const std::uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
            auto* out = static_cast<std::uint8_t*>(to) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
            std::size_t x = 0;
            for (; x + 16 <= rowBytes; x += 16) {
                Bytes four;
                std::memcpy(&four, in + x, sizeof four);
                const Lanes product = __builtin_convertvector(four, Lanes) * scale;
                const Bytes tinted = __builtin_convertvector((product + 1 + (product >> 8)) >> 8, Bytes);
                Pixels swapped;
                std::memcpy(&swapped, &tinted, sizeof swapped);
                swapped = (swapped & kKept) | ((swapped >> 16) & kLow) | ((swapped & kLow) << 16);
                std::memcpy(out + x, &swapped, sizeof swapped);
                alphas &= four;
            }
            for (; x < rowBytes; x += 4) {
                for (int channel = 0; channel < 3; ++channel) {
                    const std::uint32_t product =
                        in[x + channel] * static_cast<std::uint32_t>(scale[channel]);
                    out[x + 2 - channel] = static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
                }
                out[x + 3] = in[x + 3];
                alpha &= in[x + 3];
            }
        }
        opaque = (alpha & alphas[3] & alphas[7] & alphas[11] & alphas[15]) == 255;
    });
    SDL_UnlockTexture(made.get());
    return made;
}

const SdlGraphicsDevice::Prepared* SdlGraphicsDevice::PreparedFor(const AssetPtr<Texture>& texture,
                                                                  const Upload& upload,
                                                                  const PreparedKey& key) {
    Prepared& entry = prepared_[key];
    const bool fresh = entry.source.lock() == texture;
    const bool askedLastFrame = fresh && entry.lastFrame + 1 == frame_;
    if (!fresh) entry = Prepared{texture, nullptr, 0, upload.opaque};
    if (entry.texture || !askedLastFrame) {
        entry.lastFrame = frame_;
        return entry.texture ? &entry : nullptr;
    }
    SDL_Texture* uploaded = upload.texture.get();
    // Asked for in two frames running: worth keeping ready.
    entry.lastFrame = frame_;
    entry.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          key.toWidth, key.toHeight));
    if (!entry.texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), entry.texture.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetTextureColorMod(uploaded, static_cast<Uint8>(key.tint >> 16), static_cast<Uint8>(key.tint >> 8),
                           static_cast<Uint8>(key.tint));
    SDL_SetTextureAlphaMod(uploaded, 255);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
    const SDL_Rect from{key.x, key.y, key.width, key.height};
    SDL_RenderCopy(renderer_.get(), uploaded, &from, nullptr);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_.get(), previous);
    return &entry;
}

bool SdlGraphicsDevice::OffTarget(float left, float top, float right, float bottom) const {
    return right <= 0.f || bottom <= 0.f || left >= static_cast<float>(width()) ||
           top >= static_cast<float>(height());
}

void SdlGraphicsDevice::DrawImage(const AssetPtr<Texture>& texture, const Rect& source,
                                  const Rect& destination, const Color& color) {
    // Nothing of it would show (a panel waiting below the screen): it is neither uploaded nor drawn.
    if (OffTarget(std::min(destination.x, destination.x + destination.width),
                  std::min(destination.y, destination.y + destination.height),
                  std::max(destination.x, destination.x + destination.width),
                  std::max(destination.y, destination.y + destination.height)))
        return;
    const SDL_Color c = ToSdl(color);
    const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                        static_cast<int>(std::lround(source.width)),
                        static_cast<int>(std::lround(source.height))};
    const int toWidth = static_cast<int>(std::lround(destination.width));
    const int toHeight = static_cast<int>(std::lround(destination.height));
    const bool plain = toWidth == from.w && toHeight == from.h && c.r == 255 && c.g == 255 && c.b == 255;
    const PreparedKey key{
        texture.get(),
        from.x,
        from.y,
        from.w,
        from.h,
        toWidth,
        toHeight,
        (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b};
    // An image first drawn tinted at its own size (a scene's tinted background) is tinted on its way up;
    // its untinted copy waits until it is asked for.
    if (!plain && texture && c.a > 0) {
        if (const Prepared* tinted = TintedAsItIs(texture, key)) {
            if (!unseen_) CopyPrepared(*tinted, c.a, destination, toWidth, toHeight);
            return;
        }
    }
    const Upload* upload = UploadFor(texture);
    if (!upload) {
        FillRect(destination, color);
        return;
    }
    SDL_Texture* uploaded = upload->texture.get();
    if (c.a == 0) return;
    if (!plain && toWidth > 0 && toHeight > 0) {
        // An image kept ready is kept by the frames that ask for it, seen or not: the frame after an
        // unseen one draws it the way it would have been drawn after a seen one.
        const Prepared* prepared = PreparedFor(texture, *upload, key);
        if (unseen_) return;
        if (prepared) {
            CopyPrepared(*prepared, c.a, destination, toWidth, toHeight);
            return;
        }
    }
    if (unseen_) return;
    Tint(uploaded, color);
    SDL_SetTextureBlendMode(uploaded,
                            upload->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect to = ToSdl(destination);
    SDL_RenderCopyF(renderer_.get(), uploaded, &from, &to);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
}

void SdlGraphicsDevice::CopyPrepared(const Prepared& prepared, std::uint8_t alpha, const Rect& destination,
                                     int width, int height) {
    SDL_Texture* ready = prepared.texture.get();
    SDL_SetTextureAlphaMod(ready, alpha);
    SDL_SetTextureBlendMode(ready,
                            prepared.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect to{static_cast<int>(std::lround(destination.x)),
                      static_cast<int>(std::lround(destination.y)), width, height};
    SDL_RenderCopy(renderer_.get(), ready, nullptr, &to);
}

const SdlGraphicsDevice::Prepared* SdlGraphicsDevice::TintedAsItIs(const AssetPtr<Texture>& texture,
                                                                   const PreparedKey& key) {
    const bool asItIs = software_ && key.x == 0 && key.y == 0 && key.width == texture->width() &&
                        key.height == texture->height() && key.toWidth == key.width &&
                        key.toHeight == key.height;
    if (!asItIs) return nullptr;
    const auto found = prepared_.find(key);
    if (found != prepared_.end() && found->second.texture && found->second.source.lock() == texture) {
        found->second.lastFrame = frame_;
        return &found->second;
    }
    // Only for an image not uploaded yet: one on the device already is tinted by the renderer, and kept
    // tinted once it is asked for so in two frames running.
    const auto upload = uploads_.find(texture.get());
    if (upload != uploads_.end() && upload->second.source.lock() == texture) return nullptr;
    Prepared made{texture, nullptr, frame_, false};
    made.texture = TintedFromPixels(*texture, key.tint, made.opaque);
    if (!made.texture) return nullptr;
    Prepared& entry = prepared_[key];
    entry = std::move(made);
    return &entry;
}

void SdlGraphicsDevice::DrawTriangles(const AssetPtr<Texture>& texture,
                                      std::span<const DeviceVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3 || unseen_) return;
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const DeviceVertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    if (OffTarget(left, top, right, bottom)) return;
    SDL_Texture* uploaded = texture ? TextureFor(texture) : nullptr;
    if (uploaded) Tint(uploaded, Color::white());
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const DeviceVertex& v : vertices)
        converted.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer_.get(), uploaded, converted.data(), static_cast<int>(converted.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlGraphicsDevice::DrawLines(std::span<const Vector2> points, const Color& color) {
    if (points.size() < 2 || unseen_) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const std::vector<SDL_FPoint> converted = ToSdl(points);
    SDL_RenderDrawLinesF(renderer_.get(), converted.data(), static_cast<int>(converted.size()));
}

void SdlGraphicsDevice::DrawPoints(std::span<const Vector2> points, const Color& color) {
    if (points.empty() || unseen_) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    const std::vector<SDL_FPoint> converted = ToSdl(points);
    SDL_RenderDrawPointsF(renderer_.get(), converted.data(), static_cast<int>(converted.size()));
}

_TTF_Font* SdlGraphicsDevice::FontFor(const TextRequest& request) {
    if (!request.font) return nullptr;
    const FontKey key{request.font.get(), request.pixelSize, static_cast<int>(request.style)};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.font.get();
    const std::string& bytes = request.font->bytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlPtr<TTF_Font> font(stream ? TTF_OpenFontRW(stream, 1, request.pixelSize) : nullptr);
    if (!font) return nullptr;
    TTF_SetFontStyle(font.get(), TtfStyle(request.style));
    TTF_Font* opened = font.get();
    fonts_[key] = {request.font, std::move(font)};
    return opened;
}

int SdlGraphicsDevice::LineSkip(const TextRequest& request) {
    TTF_Font* font = request.pixelSize > 0 ? FontFor(request) : nullptr;
    return font ? std::max(1, TTF_FontLineSkip(font)) : 0;
}

TextImage SdlGraphicsDevice::PrepareText(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return {};
    const SDL_Color ink = ToSdl(request.color);
    std::string key = request.font ? request.font->path() : std::string();
    key += '|' + std::to_string(request.pixelSize) + '|' + std::to_string(static_cast<int>(request.style)) +
           '|' + std::to_string(request.wrapWidth) + '|' + std::to_string(request.lineAlignment) + '|' +
           std::to_string((ink.r << 16) | (ink.g << 8) | ink.b) + '|';
    key.append(request.text);
    auto found = textsByKey_.find(key);
    if (found == textsByKey_.end()) {
        TTF_Font* font = FontFor(request);
        if (!font) return {};
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        const auto limit = [](int renderers) {
            return renderers > 0 ? std::min(renderers, kMaxTextPixels) : kMaxTextPixels;
        };
        LaidOut laidOut = LayOutLines(font, request.text, std::max(0, request.wrapWidth),
                                      limit(info.max_texture_width), limit(info.max_texture_height));
        if (laidOut.width <= 0 || laidOut.height <= 0) return {};
        TextLayout layout{
            font,
            std::move(laidOut.lines),
            laidOut.width,
            laidOut.height,
            laidOut.lineSkip,
            request.lineAlignment,
            (static_cast<std::uint32_t>(ink.r) << 16) | (static_cast<std::uint32_t>(ink.g) << 8) | ink.b};
        const std::uint32_t index = AddText(key, std::move(layout));
        found = textsByKey_.emplace(std::move(key), index).first;
    }
    TextSlot& slot = texts_[found->second];
    slot.lastFrame = frame_;
    return {slot.layout.width, slot.layout.height,
            (static_cast<std::uint64_t>(slot.generation) << 32) | (found->second + 1)};
}

SDL_Texture* SdlGraphicsDevice::TextureOf(TextSlot& slot) {
    if (slot.texture) return slot.texture.get();
    const TextLayout& layout = slot.layout;
    const SDL_Color ink{static_cast<Uint8>(layout.ink >> 16), static_cast<Uint8>(layout.ink >> 8),
                        static_cast<Uint8>(layout.ink), 255};
    const SdlPtr<SDL_Surface> rendered = RenderLines(layout.font, layout.lines, layout.width, layout.height,
                                                     layout.lineSkip, layout.alignment, ink);
    if (!rendered) return nullptr;
    slot.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), rendered.get()));
    if (slot.texture) SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
    // Drawn once, the lines are not needed again.
    slot.layout.lines = {};
    return slot.texture.get();
}

std::uint32_t SdlGraphicsDevice::AddText(std::string key, TextLayout layout) {
    std::uint32_t index;
    if (!freeTexts_.empty()) {
        index = freeTexts_.back();
        freeTexts_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(texts_.size());
        texts_.emplace_back();
    }
    TextSlot& slot = texts_[index];
    slot.texture = nullptr;
    slot.layout = std::move(layout);
    slot.key = std::move(key);
    slot.used = true;
    return index;
}

SdlGraphicsDevice::TextSlot* SdlGraphicsDevice::SlotOf(std::uint64_t handle) {
    const std::uint64_t index = (handle & 0xffffffffu) - 1;
    const auto generation = static_cast<std::uint32_t>(handle >> 32);
    if (index >= texts_.size()) return nullptr;
    TextSlot& slot = texts_[index];
    return slot.used && slot.generation == generation ? &slot : nullptr;
}

void SdlGraphicsDevice::DropText(std::uint32_t index) {
    TextSlot& slot = texts_[index];
    textsByKey_.erase(slot.key);
    slot = TextSlot{nullptr, {}, 0, slot.generation + 1, {}, false};
    freeTexts_.push_back(index);
}

void SdlGraphicsDevice::DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) {
    TextSlot* slot = SlotOf(image.handle);
    if (!slot || unseen_) return;
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    if (OffTarget(left, top, right, bottom)) return;
    SDL_Texture* texture = TextureOf(*slot);
    if (!texture) return;
    const Color color{1.f, 1.f, 1.f, alpha};
    if (AxisAligned(corners)) {
        Tint(texture, color);
        const SDL_FRect to{corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                           corners[3].y - corners[0].y};
        SDL_RenderCopyF(renderer_.get(), texture, nullptr, &to);
        return;
    }
    Tint(texture, Color::white());
    const SDL_Color c = ToSdl(color);
    const SDL_Vertex vertices[4] = {{{corners[0].x, corners[0].y}, c, {0.f, 0.f}},
                                    {{corners[1].x, corners[1].y}, c, {1.f, 0.f}},
                                    {{corners[2].x, corners[2].y}, c, {1.f, 1.f}},
                                    {{corners[3].x, corners[3].y}, c, {0.f, 1.f}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), texture, vertices, 4, indices, 6);
}

void SdlGraphicsDevice::DropUnused() {
    std::erase_if(prepared_, [this](const auto& entry) {
        return entry.second.source.expired() || frame_ - entry.second.lastFrame > kTextFramesKept;
    });
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    for (std::uint32_t i = 0; i < texts_.size(); ++i) {
        if (texts_[i].used && frame_ - texts_[i].lastFrame > kTextFramesKept) DropText(i);
    }
}

void SdlGraphicsDevice::EndFrame() {
    if (frame_ % 60 == 0) DropUnused();
    if (window_) SDL_RenderPresent(renderer_.get());
}

Result<void> SdlGraphicsDevice::SaveScreenshot(const std::filesystem::path& file) {
    SDL_Surface* image = surface_.get();
    SdlPtr<SDL_Surface> copy;
    if (!image) {
        copy.reset(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!copy || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels,
                                          copy->pitch) != 0) {
            return Error(SDL_GetError());
        }
        image = copy.get();
    }
    // Both surfaces are ARGB8888: a 32-bit value, laid out in memory as the machine orders its bytes.
    const auto order = SDL_PIXELFORMAT_ARGB8888 == SDL_PIXELFORMAT_BGRA32 ? PngWriter::ByteOrder::Bgra
                                                                          : PngWriter::ByteOrder::Argb;
    SDL_LockSurface(image);
    const Result<void> written = PngWriter::Write(file, image->w, image->h, image->pixels,
                                                  static_cast<std::size_t>(image->pitch), order);
    SDL_UnlockSurface(image);
    return written;
}

Result<std::shared_ptr<Texture>> SdlGraphicsDevice::Capture(const Rect& area) {
    const int x0 = std::max(0, static_cast<int>(std::lround(area.x)));
    const int y0 = std::max(0, static_cast<int>(std::lround(area.y)));
    const int x1 = std::min(width(), static_cast<int>(std::lround(area.x + area.width)));
    const int y1 = std::min(height(), static_cast<int>(std::lround(area.y + area.height)));
    if (x1 <= x0 || y1 <= y0) return Error("nothing of the area to capture is on the drawing surface");
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rect.w) * rect.h * 4);
    if (SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), rect.w * 4) != 0)
        return Error(SDL_GetError());
    return std::make_shared<Texture>("capture", rect.w, rect.h, std::move(pixels));
}

}  // namespace platform
