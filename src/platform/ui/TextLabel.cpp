#include "platform/ui/TextLabel.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

void TextLabel::Draw(UiDrawContext& context) const {
    if (text.empty()) return;
    const float scale = context.scale();
    TextRequest request;
    request.font = context.Font(font.empty() ? FontData::kDefaultFont : font);
    request.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    request.style = fontStyle;
    request.text = text;
    const Rect area = rect();
    request.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(area.width * scale))) : 0;
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    request.lineAlignment = column;
    const Color ink = UiDrawContext::Faded(color, tint(), context.alpha());
    request.color = ink;
    const TextImage image = context.device().PrepareText(request);
    if (!image.handle) return;

    const float width = static_cast<float>(image.width) / scale;
    const float height = static_cast<float>(image.height) / scale;
    const float x = column == 0   ? area.x
                    : column == 1 ? area.center().x - width * 0.5f
                                  : area.x + area.width - width;
    const float top = area.y + area.height;
    const float y = row == 0 ? top - height : row == 1 ? area.center().y - height * 0.5f : area.y;
    const Rect placed{x, y, width, height};

    const TextOutline* outline = GetComponent<TextOutline>();
    if (outline && outline->enabled()) {
        request.color = outline->effectColor;
        const TextImage shadow = context.device().PrepareText(request);
        const Vector2 d = outline->effectDistance;
        const float shade = outline->effectColor.a * ink.a;
        for (const Vector2 offset :
             {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) {
            context.quads().Text(shadow,
                                 {placed.x + offset.x, placed.y + offset.y, placed.width, placed.height},
                                 context.toDevice(), shade);
        }
    }
    context.quads().Text(image, placed, context.toDevice(), ink.a);
}

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
    type.Base<UIGraphic>()
        .Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("fontStyle", &TextLabel::fontStyle)
        .Field("alignment", &TextLabel::alignment)
        .Field("wrap", &TextLabel::wrap)
        .Field("font", &TextLabel::font);
}

}  // namespace platform
