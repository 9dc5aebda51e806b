#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/QuadDrawer.h"

#include <map>
#include <string>

namespace platform {

class Assets;
class FontData;
class GraphicsDevice;
class SceneObject;
class Sprite;
class UICanvas;
struct UiHitBoxes;
struct UiScope;

// What the UI pass hands the elements of one object: where the object's frame lies on the device, the
// scope it inherits, and the means to draw and to take the pointer there.
class UiDrawContext {
  public:
    // What stays the same over one canvas.
    struct Canvas {
        GraphicsDevice& device;
        Assets& assets;
        std::map<std::string, AssetPtr<FontData>>& fonts;
        UiHitBoxes& hitBoxes;
        UICanvas& canvas;
        // Device pixels per canvas unit.
        float scale = 1.f;
    };

    UiDrawContext(const Canvas& canvas, SceneObject& object, const Affine2D& toDevice, UiScope& scope);

    SceneObject& object() const { return object_; }
    // From the object's own frame to device pixels.
    const Affine2D& toDevice() const { return toDevice_; }
    UiScope& scope() { return scope_; }
    // The widget groups' opacity over this object.
    float alpha() const;
    float scale() const { return canvas_.scale; }
    GraphicsDevice& device() const { return canvas_.device; }
    QuadDrawer& quads() { return quads_; }

    // The font at a resource path, looked for (and a missing one reported) once, not at every frame.
    AssetPtr<FontData> Font(const std::string& path);
    // Takes the pointer inside `local` (the object's frame), within the scope's clip.
    void AddHitBox(const Rect& local, bool collider = false);
    // The device box around `local` (the object's frame).
    Rect BoundsOnDevice(const Rect& local) const;
    // The device box around a rectangle of a frame that `toDevice` maps onto the device.
    static Rect DeviceBoxOf(const Rect& local, const Affine2D& toDevice);
    // Narrows the clip of what comes after to the device box around `local`.
    void ClipTo(const Rect& local);

    // The sprite's rectangle in its texture's pixels, origin at the top left.
    static Rect SourceOf(const Sprite& sprite);
    // A colour under a tint, faded by `alpha`.
    static Color Faded(Color color, const Color& tint, float alpha);

  private:
    const Canvas& canvas_;
    SceneObject& object_;
    Affine2D toDevice_;
    UiScope& scope_;
    QuadDrawer quads_;
};

}  // namespace platform
