#pragma once

#include "platform/assets/Sprite.h"
#include "platform/render/FillMethod.h"
#include "platform/scene/EnumTraits.h"
#include "platform/ui/UIGraphic.h"

#include <array>

namespace platform {

// A sprite drawn in its layout rectangle; an override sprite, when set, is shown instead. A filled image
// shows only its fill amount.
class UIImage final : public UIGraphic {
  public:
    enum class Type { Simple = 0, Filled = 1 };

    AssetPtr<Sprite> sprite;
    AssetPtr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    const AssetPtr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetFillAmount(float amount);

    void Draw(UiDrawContext& context) const override;

    static void Describe(TypeBuilder<UIImage>& type);
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::UIImage::Type> {
    static constexpr std::array entries{EnumEntry{platform::UIImage::Type::Simple, "Simple"},
                                        EnumEntry{platform::UIImage::Type::Filled, "Filled"}};
};
