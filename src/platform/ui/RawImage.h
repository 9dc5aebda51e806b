#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Rect.h"
#include "platform/ui/UIGraphic.h"

namespace platform {

// A texture drawn in its layout rectangle (a downloaded picture, a full-screen fader); `uvRect` chooses
// the part of the texture shown, in fractions. Without a texture it is a plain rectangle of its colour.
class RawImage final : public UIGraphic {
  public:
    AssetPtr<Texture> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void Draw(UiDrawContext& context) const override;

    static void Describe(TypeBuilder<RawImage>& type);
};

}  // namespace platform
