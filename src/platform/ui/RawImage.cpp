#include "platform/ui/RawImage.h"

#include "platform/ui/UiDrawContext.h"

namespace platform {

void RawImage::Draw(UiDrawContext& context) const {
    const float tw = texture ? static_cast<float>(texture->width()) : 0.f;
    const float th = texture ? static_cast<float>(texture->height()) : 0.f;
    const Rect& uv = uvRect;
    const Rect source{uv.x * tw, (1.f - uv.y - uv.height) * th, uv.width * tw, uv.height * th};
    context.quads().Image(texture, source, rect(), context.toDevice(),
                          UiDrawContext::Faded(color, tint(), context.alpha()));
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<UIGraphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace platform
