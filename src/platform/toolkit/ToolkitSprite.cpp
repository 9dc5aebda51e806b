#include "platform/toolkit/ToolkitSprite.h"

#include "platform/math/Mathf.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiScope.h"

namespace platform {

void ToolkitSprite::Draw(UiDrawContext& context) const {
    ToolkitWidget::Draw(context);
    if (!sprite) return;
    const Rect source = UiDrawContext::SourceOf(*sprite);
    Color shown = color * tint();
    shown.a = context.scope().toolkitAlpha * context.alpha();
    if (type == Type::Filled) {
        context.quads().Filled(sprite->texture(), source, localRect(), context.toDevice(), shown,
                               fillDirection, fillAmount(), invert);
    } else {
        context.quads().Image(sprite->texture(), source, localRect(), context.toDevice(), shown);
    }
}

void ToolkitSprite::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void ToolkitSprite::Describe(TypeBuilder<ToolkitSprite>& type) {
    type.Base<ToolkitWidget>()
        .Field("sprite", &ToolkitSprite::sprite)
        .Field("spriteType", &ToolkitSprite::type)
        .Field("fillDirection", &ToolkitSprite::fillDirection)
        .Field("fillAmount", &ToolkitSprite::fillAmount_)
        .Field("invert", &ToolkitSprite::invert);
}

}  // namespace platform
