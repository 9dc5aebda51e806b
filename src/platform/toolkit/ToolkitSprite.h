#pragma once

#include "platform/assets/Sprite.h"
#include "platform/render/FillMethod.h"
#include "platform/toolkit/ToolkitWidget.h"

namespace platform {

// A toolkit widget that draws a sprite; filled, it shows only its fill amount (a band or a clockwise
// sweep), the far side first when inverted.
class ToolkitSprite final : public ToolkitWidget {
  public:
    enum class Type { Simple = 0, Filled = 1 };

    AssetPtr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillDirection = FillMethod::Horizontal;
    bool invert = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(UiDrawContext& context) const override;

    static void Describe(TypeBuilder<ToolkitSprite>& type);

  private:
    float fillAmount_ = 1.f;
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::ToolkitSprite::Type> {
    static constexpr std::array entries{EnumEntry{platform::ToolkitSprite::Type::Simple, "Simple"},
                                        EnumEntry{platform::ToolkitSprite::Type::Filled, "Filled"}};
};
