#include "platform/ui/UIImage.h"

#include "platform/math/Mathf.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

namespace {

Rect KeepAspect(const Rect& local, const Rect& source) {
    if (source.width <= 0.f || source.height <= 0.f || local.height == 0.f) return local;
    const float want = source.width / source.height;
    if (local.width / local.height > want) {
        const float width = local.height * want;
        return {local.x + (local.width - width) * 0.5f, local.y, width, local.height};
    }
    const float height = local.width / want;
    return {local.x, local.y + (local.height - height) * 0.5f, local.width, height};
}

}  // namespace

void UIImage::SetFillAmount(float amount) {
    fillAmount = Mathf::Clamp01(amount);
}

void UIImage::Draw(UiDrawContext& context) const {
    const AssetPtr<Sprite>& shown = activeSprite();
    const Rect source = shown ? UiDrawContext::SourceOf(*shown) : Rect{};
    const Rect local = preserveAspect && shown ? KeepAspect(rect(), source) : rect();
    const AssetPtr<Texture> texture = shown ? shown->texture() : nullptr;
    const Color faded = UiDrawContext::Faded(color, tint(), context.alpha());
    if (type == Type::Filled) {
        context.quads().Filled(texture, source, local, context.toDevice(), faded, fillMethod, fillAmount,
                               false);
    } else {
        context.quads().Image(texture, source, local, context.toDevice(), faded);
    }
}

void UIImage::Describe(TypeBuilder<UIImage>& type) {
    type.Base<UIGraphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("overrideSprite", &UIImage::overrideSprite)
        .Field("imageType", &UIImage::type)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("preserveAspect", &UIImage::preserveAspect);
}

}  // namespace platform
