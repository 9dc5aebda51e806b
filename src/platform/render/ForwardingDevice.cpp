/*
 * Finds the visible part of a set of points by shrinking their bounding box to the screen, then to
 * the clip last set.
 */
#include "platform/render/ForwardingDevice.h"

#include <algorithm>

namespace platform {

std::optional<Rect> ForwardingDevice::ShownBounds(std::span<const Vector2> points) const {
    if (points.empty()) return std::nullopt;
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (const Vector2& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    left = std::max(left, 0.f);
    top = std::max(top, 0.f);
    right = std::min(right, static_cast<float>(width()));
    bottom = std::min(bottom, static_cast<float>(height()));
    if (clip_) {
        left = std::max(left, clip_->x);
        top = std::max(top, clip_->y);
        right = std::min(right, clip_->x + clip_->width);
        bottom = std::min(bottom, clip_->y + clip_->height);
    }
    // A box without area counts as hidden, so a level line gives none: (5, 5) to (20, 5) has top
    // and bottom both 5.
    if (right <= left || bottom <= top) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace platform
