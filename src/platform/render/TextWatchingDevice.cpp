#include "platform/render/TextWatchingDevice.h"

#include <algorithm>

namespace platform {

namespace {

// Below this a text is not told of: a fade has all but hidden it.
constexpr float kVisibleAlpha = 0.02f;

}  // namespace

TextWatchingDevice::TextWatchingDevice(std::unique_ptr<GraphicsDevice> inner, Watcher watcher)
    : inner_(std::move(inner)), watcher_(std::move(watcher)) {}

void TextWatchingDevice::BeginFrame(const Color& clear) {
    prepared_.clear();
    clip_.reset();
    inner_->BeginFrame(clear);
}

void TextWatchingDevice::BeginUnseenFrame() {
    prepared_.clear();
    clip_.reset();
    inner_->BeginUnseenFrame();
}

void TextWatchingDevice::SetClip(const std::optional<Rect>& clip) {
    clip_ = clip;
    inner_->SetClip(clip);
}

TextImage TextWatchingDevice::PrepareText(const TextRequest& request) {
    const TextImage image = inner_->PrepareText(request);
    if (image.handle) prepared_[image.handle] = std::string(request.text);
    return image;
}

void TextWatchingDevice::DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) {
    inner_->DrawText(image, corners, alpha);
    const auto text = prepared_.find(image.handle);
    if (text == prepared_.end() || alpha < kVisibleAlpha) return;
    if (const std::optional<Rect> area = Visible(corners)) watcher_({text->second, *area, alpha});
}

std::optional<Rect> TextWatchingDevice::Visible(const Vector2 (&corners)[4]) const {
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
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
    if (right - left < 1.f || bottom - top < 1.f) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace platform
