#include "platform/render/TextWatchingDevice.h"

namespace platform {

namespace {

// Below this a text is not told of: a fade has all but hidden it.
constexpr float kVisibleAlpha = 0.02f;

}  // namespace

TextWatchingDevice::TextWatchingDevice(std::unique_ptr<GraphicsDevice> inner, Watcher watcher)
    : ForwardingDevice(std::move(inner)), watcher_(std::move(watcher)) {}

void TextWatchingDevice::BeginFrame(const Color& clear) {
    prepared_.clear();
    ForwardingDevice::BeginFrame(clear);
}

void TextWatchingDevice::BeginUnseenFrame() {
    prepared_.clear();
    ForwardingDevice::BeginUnseenFrame();
}

TextImage TextWatchingDevice::PrepareText(const TextRequest& request) {
    const TextImage image = ForwardingDevice::PrepareText(request);
    if (image.handle) prepared_[image.handle] = std::string(request.text);
    return image;
}

void TextWatchingDevice::DrawText(const TextImage& image, const Vector2 (&corners)[4], float alpha) {
    ForwardingDevice::DrawText(image, corners, alpha);
    const auto text = prepared_.find(image.handle);
    if (text == prepared_.end() || alpha < kVisibleAlpha) return;
    // Less than a pixel either way shows nothing readable.
    const std::optional<Rect> area = ShownBounds(corners);
    if (area && area->width >= 1.f && area->height >= 1.f) watcher_({text->second, *area, alpha});
}

}  // namespace platform
