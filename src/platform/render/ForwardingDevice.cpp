#include "platform/render/ForwardingDevice.h"

#include <algorithm>

namespace platform {

std::optional<Rect> ForwardingDevice::ShownBounds(std::span<const Vector2> points) const {
    if (points.empty()) return std::nullopt;
    const Rect bounds = BoundsOf(points);
    float left = std::max(bounds.x, 0.f);
    float top = std::max(bounds.y, 0.f);
    float right = std::min(bounds.x + bounds.width, static_cast<float>(width()));
    float bottom = std::min(bounds.y + bounds.height, static_cast<float>(height()));
    if (clip_) {
        left = std::max(left, clip_->x);
        top = std::max(top, clip_->y);
        right = std::min(right, clip_->x + clip_->width);
        bottom = std::min(bottom, clip_->y + clip_->height);
    }
    if (right <= left || bottom <= top) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace platform
