#include "platform/ui/UiDrawLogDevice.h"

#include "platform/ui/UiDrawLog.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Below this opacity a piece of drawing hides nothing.
constexpr float kSeen = 0.05f;

}  // namespace

UiDrawLogDevice::UiDrawLogDevice(std::unique_ptr<GraphicsDevice> inner, UiDrawLog& log)
    : inner_(std::move(inner)), log_(log) {}

void UiDrawLogDevice::SetClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    inner_->SetClip(clip);
}

void UiDrawLogDevice::Tell(std::span<const Vector2> points, float alpha) {
    if (!log_.inElement() || points.empty() || alpha < kSeen) return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, 0.f);
    y0 = std::max(y0, 0.f);
    x1 = std::min(x1, static_cast<float>(width()));
    y1 = std::min(y1, static_cast<float>(height()));
    if (clip_) {
        x0 = std::max(x0, clip_->x);
        y0 = std::max(y0, clip_->y);
        x1 = std::min(x1, clip_->x + clip_->width);
        y1 = std::min(y1, clip_->y + clip_->height);
    }
    if (x1 > x0 && y1 > y0) log_.Drew({x0, y0, x1 - x0, y1 - y0});
}

void UiDrawLogDevice::FillRect(const Rect& rect, const Color& color) {
    const Vector2 corners[2] = {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
    Tell(corners, color.a);
    inner_->FillRect(rect, color);
}

void UiDrawLogDevice::DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                                const Color& color) {
    const Vector2 corners[2] = {{destination.x, destination.y},
                                {destination.x + destination.width, destination.y + destination.height}};
    Tell(corners, color.a);
    inner_->DrawImage(texture, source, destination, color);
}

void UiDrawLogDevice::DrawTriangles(const AssetPtr<Texture>& texture, std::span<const DeviceVertex> vertices,
                                    std::span<const int> indices) {
    std::vector<Vector2> points;
    float alpha = 0.f;
    for (const int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) continue;
        points.push_back(vertices[static_cast<std::size_t>(index)].position);
        alpha = std::max(alpha, vertices[static_cast<std::size_t>(index)].color.a);
    }
    Tell(points, alpha);
    inner_->DrawTriangles(texture, vertices, indices);
}

void UiDrawLogDevice::DrawLines(std::span<const Vector2> points, const Color& color) {
    Tell(points, color.a);
    inner_->DrawLines(points, color);
}

void UiDrawLogDevice::DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) {
    Tell(corners, alpha);
    inner_->DrawText(image, corners, alpha);
}

}  // namespace platform
