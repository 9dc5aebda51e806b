/*
 * Builds a picture on an offscreen device: creation opens a frame on the background colour, the
 * drawing calls add to it in order, and finishing captures the whole surface as a texture. Images
 * go through the device directly or through a box filter first, depending on whether they shrink.
 * Outlines and crosses are all made of thick strokes, each a pair of triangles.
 */
#include "platform/render/OffscreenPicture.h"

#include "platform/render/BoxFilter.h"
#include "platform/render/SdlGraphicsDevice.h"

#include <cmath>
#include <numbers>

namespace platform {

// The constructors, move assignment and destructor are defined here because the header only
// declares SdlGraphicsDevice, and the owning pointer needs the full type to delete it.
OffscreenPicture::OffscreenPicture(std::unique_ptr<SdlGraphicsDevice> device) : device_(std::move(device)) {}
OffscreenPicture::OffscreenPicture(OffscreenPicture&&) noexcept = default;
OffscreenPicture& OffscreenPicture::operator=(OffscreenPicture&&) noexcept = default;
OffscreenPicture::~OffscreenPicture() = default;

Result<OffscreenPicture> OffscreenPicture::Create(int width, int height, const Color& background) {
    auto device = SdlGraphicsDevice::CreateOffscreen(width, height);
    if (!device) return device.error();
    OffscreenPicture picture(*std::move(device));
    // Everything drawn later belongs to this one frame, so it has to be open before the picture is
    // handed out.
    picture.device_->BeginFrame(background);
    return picture;
}

int OffscreenPicture::width() const {
    return device_->width();
}

int OffscreenPicture::height() const {
    return device_->height();
}

void OffscreenPicture::Draw(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination) {
    if (!texture || source.width <= 0 || source.height <= 0 || destination.width < 1 ||
        destination.height < 1)
        return;
    const int w = static_cast<int>(std::lround(destination.width));
    const int h = static_cast<int>(std::lround(destination.height));
    // Shrinking along either axis takes the filter: a 100 by 100 source drawn at 50 by 200 is
    // resampled first.
    if (w >= source.width && h >= source.height) {
        device_->DrawImage(texture, source, destination, Color::white());
        return;
    }
    // The device's own scaling filters too coarsely for line drawings: shrink first, then copy.
    const auto scaled = BoxFilter::Scale(*texture, source, w, h);
    // When scaling yields nothing, the image is left out and the rest of the picture stands.
    if (scaled)
        device_->DrawImage(scaled, {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, destination,
                           Color::white());
}

void OffscreenPicture::Stroke(const Vector2& from, const Vector2& to, float thickness, const Color& color) {
    const Vector2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A stroke without length has no direction, and the division below would be by zero.
    if (length <= 0.f) return;
    // Half the thickness at right angles to the line: from (0, 0) to (10, 0) at thickness 4 it is
    // (0, 2), so the corners lie at y 2 and -2.
    const Vector2 across{-along.y / length * thickness * 0.5f, along.x / length * thickness * 0.5f};
    const DeviceVertex corners[4] = {{from + across, color, {}},
                                     {to + across, color, {}},
                                     {to - across, color, {}},
                                     {from - across, color, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    device_->DrawTriangles(nullptr, corners, indices);
}

void OffscreenPicture::Ellipse(const Rect& bounds, float thickness, const Color& color) {
    constexpr int kSegments = 48;
    const Vector2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    const auto at = [&](int k) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) / kSegments;
        return Vector2{centre.x + std::cos(angle) * bounds.width * 0.5f,
                       centre.y + std::sin(angle) * bounds.height * 0.5f};
    };
    // The last stroke ends a full turn on, closing the outline. Strokes are centred on the curve,
    // so about half the thickness falls outside the bounds.
    for (int k = 0; k < kSegments; ++k)
        Stroke(at(k), at(k + 1), thickness, color);
}

void OffscreenPicture::Cross(const Vector2& centre, float size, float thickness, const Color& color) {
    const float half = size * 0.5f;
    Stroke({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}, thickness, color);
    Stroke({centre.x - half, centre.y + half}, {centre.x + half, centre.y - half}, thickness, color);
}

Result<std::shared_ptr<Texture>> OffscreenPicture::Finish() {
    return device_->Capture({0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())});
}

}  // namespace platform
