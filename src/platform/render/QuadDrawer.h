#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Affine2D.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/FillMethod.h"
#include "platform/render/GraphicsDevice.h"

namespace platform {

// Draws rectangles of a frame that `toDevice` maps onto the device: whole images, filled parts of
// images, and text. Upright, unflipped rectangles go as plain stretched copies; the rest as triangles.
class QuadDrawer {
  public:
    explicit QuadDrawer(GraphicsDevice& device) : device_(device) {}

    // `source` is in texture pixels with the origin at the top left; without a texture, a plain fill.
    void Image(const AssetPtr<Texture>& texture, const Rect& source, const Rect& local,
               const Affine2D& toDevice, const Color& color);
    // Only `amount` of the image: a band from the left (or the bottom), or a clockwise sweep from the top;
    // `invert` starts from the other side (or sweeps the other way).
    void Filled(const AssetPtr<Texture>& texture, const Rect& source, const Rect& local,
                const Affine2D& toDevice, const Color& color, FillMethod method, float amount, bool invert);
    void Text(const TextImage& image, const Rect& local, const Affine2D& toDevice, float alpha);

  private:
    void Polygon(const AssetPtr<Texture>& texture, const Rect& source, const Rect& local,
                 const Affine2D& toDevice, const Color& color, const Vector2* points, int count, bool fan);

    GraphicsDevice& device_;
};

}  // namespace platform
