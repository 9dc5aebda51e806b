#pragma once

#include "platform/assets/Sprite.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A sprite in the world: its size is its rectangle in pixels over its pixels per unit, placed at its
// pivot on its object, tinted by `color`.
class SpriteRenderer final : public Renderer {
  public:
    AssetPtr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void Draw(const WorldDrawContext& context) const override;

    static void Describe(TypeBuilder<SpriteRenderer>& type);
};

}  // namespace platform
