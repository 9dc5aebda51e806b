#include "platform/ui/UiDrawLogDevice.h"

#include "platform/ui/UiDrawLog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Below this opacity a piece of drawing hides nothing.
constexpr float kSeen = 0.05f;

}  // namespace

UiDrawLogDevice::UiDrawLogDevice(std::unique_ptr<GraphicsDevice> inner, UiDrawLog& log)
    : ForwardingDevice(std::move(inner)), log_(log) {}

void UiDrawLogDevice::Tell(std::span<const Vector2> points, float alpha) {
    if (!log_.inElement() || alpha < kSeen) return;
    if (const std::optional<Rect> shown = ShownBounds(points)) log_.Drew(*shown);
}

void UiDrawLogDevice::FillRect(const Rect& rect, const Color& color) {
    const Vector2 corners[2] = {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
    Tell(corners, color.a);
    ForwardingDevice::FillRect(rect, color);
}

void UiDrawLogDevice::DrawImage(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination,
                                const Color& color) {
    const Vector2 corners[2] = {{destination.x, destination.y},
                                {destination.x + destination.width, destination.y + destination.height}};
    Tell(corners, color.a);
    ForwardingDevice::DrawImage(texture, source, destination, color);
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
    ForwardingDevice::DrawTriangles(texture, vertices, indices);
}

void UiDrawLogDevice::DrawLines(std::span<const Vector2> points, const Color& color) {
    Tell(points, color.a);
    ForwardingDevice::DrawLines(points, color);
}

void UiDrawLogDevice::DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) {
    Tell(corners, alpha);
    ForwardingDevice::DrawText(image, corners, alpha);
}

}  // namespace platform
