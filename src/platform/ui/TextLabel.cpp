#include "platform/ui/TextLabel.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whether text anchored at `edge` of its area and growing from there along an axis (by `growth`, +1 or -1,
// in the label's frame) lands wholly beyond the target's edge on that axis, wherever its lines end:
// `scale` and `offset` map the axis onto the device's, `size` is the device's extent along it.
bool GrowsOffTarget(float edge, float growth, float scale, float offset, float size) {
    const float from = scale * edge + offset;
    return scale * growth > 0.f ? from >= size : from <= 0.f;
}

// How many characters a UTF-8 text holds: no text breaks into more lines than one more than that.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xc0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

bool TextLabel::WhollyOffTarget(const UiDrawContext& context, const Rect& area, int column, int row,
                                const TextRequest& request) const {
    const Affine2D& toDevice = context.toDevice();
    if (toDevice.b != 0.f || toDevice.c != 0.f) return false;
    // The outline's copies stand off the text by their distance.
    const TextOutline* outline = GetComponent<TextOutline>();
    const Vector2 spread = outline && outline->enabled() ? Vector2{std::fabs(outline->effectDistance.x),
                                                                   std::fabs(outline->effectDistance.y)}
                                                         : Vector2{0.f, 0.f};
    const auto width = static_cast<float>(context.device().width());
    const auto height = static_cast<float>(context.device().height());
    // Left-aligned text grows right from the area's left edge, right-aligned text left from its right
    // edge; top-aligned text grows down from the top, bottom-aligned up from the bottom. Centred text may
    // reach anywhere its lines take it, which only its layout tells.
    if (column == 0 && GrowsOffTarget(area.x - spread.x, 1.f, toDevice.a, toDevice.tx, width)) return true;
    if (column == 2 && GrowsOffTarget(area.x + area.width + spread.x, -1.f, toDevice.a, toDevice.tx, width))
        return true;
    if (row == 0 && GrowsOffTarget(area.y + area.height + spread.y, -1.f, toDevice.d, toDevice.ty, height))
        return true;
    if (row == 2 && GrowsOffTarget(area.y - spread.y, 1.f, toDevice.d, toDevice.ty, height)) return true;
    // However it breaks, the text is no taller than a line for each of its characters and one more: text
    // far enough above or below the target cannot reach it, whatever its alignment.
    const int skip = context.device().LineSkip(request);
    if (skip <= 0) return false;
    const float tallest =
        static_cast<float>(Characters(request.text) + 1) * static_cast<float>(skip) / context.scale() +
        2.f * spread.y;
    const float bottom = row == 0   ? area.y + area.height - tallest
                         : row == 1 ? area.center().y - tallest * 0.5f
                                    : area.y;
    const float top = bottom + tallest;
    const float a = toDevice.d * bottom + toDevice.ty, b = toDevice.d * top + toDevice.ty;
    return std::max(a, b) <= 0.f || std::min(a, b) >= height;
}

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
    // Not even laid out when it could not show: a label of a panel waiting off screen.
    if (WhollyOffTarget(context, area, column, row, request)) return;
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
