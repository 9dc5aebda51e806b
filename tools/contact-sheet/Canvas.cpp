#include "Canvas.h"

#include "platform/render/BoxFilter.h"

#include <algorithm>

namespace content {

namespace {

platform::Color ToColor(Rgba c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

platform::Rect ToRect(PixelRect r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

}  // namespace

platform::Result<Canvas> Canvas::Create(int width, int height, Rgba background) {
    auto device = platform::SdlGraphicsDevice::CreateOffscreen(width, height);
    if (!device) return device.error();
    Canvas canvas(*std::move(device));
    canvas.device_->BeginFrame(ToColor(background));
    return canvas;
}

void Canvas::Clear(Rgba background) {
    device_->EndFrame();
    device_->BeginFrame(ToColor(background));
}

void Canvas::Fill(PixelRect area, Rgba color) {
    device_->FillRect(ToRect(area), ToColor(color));
}

void Canvas::Outline(PixelRect area, Rgba color, int thickness) {
    Fill({area.x, area.y, area.w, thickness}, color);
    Fill({area.x, area.y + area.h - thickness, area.w, thickness}, color);
    Fill({area.x, area.y, thickness, area.h}, color);
    Fill({area.x + area.w - thickness, area.y, thickness, area.h}, color);
}

void Canvas::Draw(const platform::AssetPtr<platform::Texture>& texture, PixelRect from, PixelRect to) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    if (from.w == to.w && from.h == to.h) {
        device_->DrawImage(texture, ToRect(from), ToRect(to), platform::Color::white());
        return;
    }
    // The device's own scaling filters too coarsely for line drawings: shrink first, then copy.
    const auto scaled = platform::BoxFilter::Scale(*texture, ToRect(from), to.w, to.h);
    device_->DrawImage(scaled, {0.f, 0.f, static_cast<float>(to.w), static_cast<float>(to.h)}, ToRect(to),
                       platform::Color::white());
}

platform::TextImage Canvas::Lay(const Typeface& face, const std::string& text, int wrapWidth, Rgba color) {
    platform::TextRequest request;
    request.font = face.font;
    request.pixelSize = face.pixelSize;
    request.style = face.style;
    request.text = text;
    request.wrapWidth = wrapWidth;
    request.color = ToColor(color);
    return device_->PrepareText(request);
}

int Canvas::Write(const Typeface& face, const std::string& text, int x, int y, int wrapWidth, Rgba color) {
    const platform::TextImage image = Lay(face, text, wrapWidth, color);
    if (image.handle == 0) return 0;
    const auto left = static_cast<float>(x), top = static_cast<float>(y);
    const auto right = left + static_cast<float>(image.width),
               bottom = top + static_cast<float>(image.height);
    const platform::Vector2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    device_->DrawText(image, corners, 1.f);
    return image.height;
}

int Canvas::Measure(const Typeface& face, const std::string& text, int wrapWidth) {
    return Lay(face, text, wrapWidth, Rgba{0, 0, 0}).height;
}

platform::Result<void> Canvas::SavePng(const std::filesystem::path& file) {
    return device_->SaveScreenshot(file);
}

platform::Result<std::shared_ptr<platform::Texture>> Canvas::Snapshot(PixelRect area) {
    return device_->Capture(ToRect(area));
}

PixelRect FitInside(int width, int height, PixelRect box) {
    const double scale = std::min(static_cast<double>(box.w) / width, static_cast<double>(box.h) / height);
    const int w = std::max(1, static_cast<int>(width * scale));
    const int h = std::max(1, static_cast<int>(height * scale));
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace content
