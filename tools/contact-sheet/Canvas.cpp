#include "Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace content {

Canvas::Canvas(int width, int height, Rgba background)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    Fill({0, 0, width, height}, background);
}

void Canvas::Fill(SDL_Rect area, Rgba color) {
    SDL_FillRect(surface_.get(), &area, SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
}

void Canvas::Outline(SDL_Rect area, Rgba color, int thickness) {
    Fill({area.x, area.y, area.w, thickness}, color);
    Fill({area.x, area.y + area.h - thickness, area.w, thickness}, color);
    Fill({area.x, area.y, thickness, area.h}, color);
    Fill({area.x + area.w - thickness, area.y, thickness, area.h}, color);
}

void Canvas::Draw(const platform::Texture& texture, SDL_Rect from, SDL_Rect to) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const auto& source = texture.pixels();
    auto* target = static_cast<Uint8*>(surface_->pixels);
    const double scaleX = static_cast<double>(from.w) / to.w;
    const double scaleY = static_cast<double>(from.h) / to.h;
    for (int ty = 0; ty < to.h; ++ty) {
        const int dy = to.y + ty;
        if (dy < 0 || dy >= surface_->h) continue;
        const int y0 = from.y + static_cast<int>(std::floor(ty * scaleY));
        const int y1 = std::max(y0 + 1, from.y + static_cast<int>(std::floor((ty + 1) * scaleY)));
        for (int tx = 0; tx < to.w; ++tx) {
            const int dx = to.x + tx;
            if (dx < 0 || dx >= surface_->w) continue;
            const int x0 = from.x + static_cast<int>(std::floor(tx * scaleX));
            const int x1 = std::max(x0 + 1, from.x + static_cast<int>(std::floor((tx + 1) * scaleX)));
            double r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                if (sy < 0 || sy >= texture.height()) continue;
                for (int sx = x0; sx < x1; ++sx) {
                    if (sx < 0 || sx >= texture.width()) continue;
                    const std::size_t at = (static_cast<std::size_t>(sy) * texture.width() + sx) * 4;
                    const double alpha = source[at + 3] / 255.0;
                    r += source[at] * alpha;
                    g += source[at + 1] * alpha;
                    b += source[at + 2] * alpha;
                    a += alpha;
                    ++count;
                }
            }
            if (count == 0 || a <= 0) continue;
            const double coverage = a / count;
            Uint8* pixel =
                target + static_cast<std::size_t>(dy) * surface_->pitch + static_cast<std::size_t>(dx) * 4;
            const double keep = 1.0 - coverage;
            pixel[0] = static_cast<Uint8>(std::lround(r / count + pixel[0] * keep));
            pixel[1] = static_cast<Uint8>(std::lround(g / count + pixel[1] * keep));
            pixel[2] = static_cast<Uint8>(std::lround(b / count + pixel[2] * keep));
            pixel[3] = 255;
        }
    }
}

int Canvas::Write(TTF_Font& font, const std::string& text, int x, int y, int wrapWidth, Rgba color) {
    if (text.empty()) return 0;
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(
        &font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}, static_cast<Uint32>(wrapWidth)));
    if (!rendered) return 0;
    SDL_Rect at{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, surface_.get(), &at);
    return rendered->h;
}

platform::Result<void> Canvas::SavePng(const std::string& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) return platform::Error(IMG_GetError());
    return {};
}

platform::Texture Canvas::Snapshot() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface_->w) * surface_->h * 4);
    for (int row = 0; row < surface_->h; ++row) {
        const auto* from =
            static_cast<const Uint8*>(surface_->pixels) + static_cast<std::size_t>(row) * surface_->pitch;
        std::copy(from, from + static_cast<std::size_t>(surface_->w) * 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(row) * surface_->w * 4);
    }
    return platform::Texture("canvas", surface_->w, surface_->h, std::move(pixels));
}

SDL_Rect FitInside(int width, int height, SDL_Rect box) {
    const double scale = std::min(static_cast<double>(box.w) / width, static_cast<double>(box.h) / height);
    const int w = std::max(1, static_cast<int>(width * scale));
    const int h = std::max(1, static_cast<int>(height * scale));
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace content
