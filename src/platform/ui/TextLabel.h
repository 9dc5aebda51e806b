#pragma once

#include "platform/render/FontData.h"
#include "platform/render/FontStyle.h"
#include "platform/scene/EnumTraits.h"
#include "platform/ui/UIGraphic.h"

#include <array>
#include <string>

namespace platform {

struct TextRequest;

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// UTF-8 text drawn in its layout rectangle with the font at the resource path `font`, wrapped at the
// rectangle's width unless `wrap` is off. The font size is in canvas units.
class TextLabel final : public UIGraphic {
  public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    std::string font = FontData::kDefaultFont;

    void Draw(UiDrawContext& context) const override;
    // Whether the text, aligned as it is in `area`, lands wholly off the drawing target however it is laid
    // out; false whenever only its layout could tell.
    bool WhollyOffTarget(const UiDrawContext& context, const Rect& area, int column, int row,
                         const TextRequest& request) const;

    static void Describe(TypeBuilder<TextLabel>& type);
};

}  // namespace platform

template <>
struct platform::EnumTraits<platform::TextAnchor> {
    using A = platform::TextAnchor;
    static constexpr std::array entries{
        EnumEntry{A::UpperLeft, "UpperLeft"},       EnumEntry{A::UpperCenter, "UpperCenter"},
        EnumEntry{A::UpperRight, "UpperRight"},     EnumEntry{A::MiddleLeft, "MiddleLeft"},
        EnumEntry{A::MiddleCenter, "MiddleCenter"}, EnumEntry{A::MiddleRight, "MiddleRight"},
        EnumEntry{A::LowerLeft, "LowerLeft"},       EnumEntry{A::LowerCenter, "LowerCenter"},
        EnumEntry{A::LowerRight, "LowerRight"}};
};
