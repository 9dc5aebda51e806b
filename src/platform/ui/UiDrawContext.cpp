#include "platform/ui/UiDrawContext.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/render/FontData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiHitBoxes.h"
#include "platform/ui/UiScope.h"

#include <algorithm>

namespace platform {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The device-space box around a rectangle of a frame.
Rect DeviceBox(const Rect& local, const Affine2D& toDevice) {
    const Vector2 corners[4] = {toDevice.Apply({local.x, local.y}),
                                toDevice.Apply({local.x + local.width, local.y}),
                                toDevice.Apply({local.x + local.width, local.y + local.height}),
                                toDevice.Apply({local.x, local.y + local.height})};
    return BoundsOf(corners);
}

}  // namespace

UiDrawContext::UiDrawContext(const Canvas& canvas, SceneObject& object, const Affine2D& toDevice,
                             UiScope& scope)
    : canvas_(canvas), object_(object), toDevice_(toDevice), scope_(scope), quads_(canvas.device) {}

float UiDrawContext::alpha() const {
    return scope_.groupAlpha;
}

AssetPtr<FontData> UiDrawContext::Font(const std::string& path) {
    auto found = canvas_.fonts.find(path);
    if (found == canvas_.fonts.end())
        found = canvas_.fonts.emplace(path, canvas_.assets.Load<FontData>(path)).first;
    return found->second;
}

void UiDrawContext::AddHitBox(const Rect& local, bool collider) {
    canvas_.hitBoxes.boxes.push_back({Ref<SceneObject>(object_), Ref<UICanvas>(canvas_.canvas), toDevice_,
                                      local, scope_.clip, scope_.catches, collider});
}

Rect UiDrawContext::DeviceBoxOf(const Rect& local, const Affine2D& toDevice) {
    return DeviceBox(local, toDevice);
}

Rect UiDrawContext::BoundsOnDevice(const Rect& local) const {
    return DeviceBox(local, toDevice_);
}

void UiDrawContext::ClipTo(const Rect& local) {
    scope_.clip = Intersect(scope_.clip, DeviceBox(local, toDevice_));
}

Rect UiDrawContext::SourceOf(const Sprite& sprite) {
    const Rect& r = sprite.rect();
    const float height = sprite.texture() ? static_cast<float>(sprite.texture()->height()) : r.height;
    return {r.x, height - r.y - r.height, r.width, r.height};
}

Color UiDrawContext::Faded(Color color, const Color& tint, float alpha) {
    color = color * tint;
    color.a *= alpha;
    return color;
}

}  // namespace platform
