#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/Result.h"

#include <memory>

namespace platform {

class SdlGraphicsDevice;

// A picture drawn by the engine's offscreen device and kept as a texture, such as a small picture of a
// scene to show in a list. Positions are pixels of the picture, origin at the top left. Images drawn
// smaller than they are are shrunk by averaging their pixels first, so that thin lines survive.
class OffscreenPicture {
  public:
    // Fails when the device cannot make an image of that size.
    static Result<OffscreenPicture> Create(int width, int height, const Color& background);
    OffscreenPicture(OffscreenPicture&&) noexcept;
    OffscreenPicture& operator=(OffscreenPicture&&) noexcept;
    ~OffscreenPicture();

    int width() const;
    int height() const;

    // The part `source` (texture pixels, origin at the top left) of the texture over `destination`.
    void Draw(const AssetPtr<Texture>& texture, const Rect& source, const Rect& destination);
    // The outline of the ellipse that fits in `bounds`, `thickness` pixels wide.
    void Ellipse(const Rect& bounds, float thickness, const Color& color);
    // An X of `size` pixels across at `centre`.
    void Cross(const Vector2& centre, float size, float thickness, const Color& color);
    // What has been drawn, as a texture.
    Result<std::shared_ptr<Texture>> Finish();

  private:
    explicit OffscreenPicture(std::unique_ptr<SdlGraphicsDevice> device);
    // A line `thickness` pixels wide from `from` to `to`.
    void Stroke(const Vector2& from, const Vector2& to, float thickness, const Color& color);

    std::unique_ptr<SdlGraphicsDevice> device_;
};

}  // namespace platform
