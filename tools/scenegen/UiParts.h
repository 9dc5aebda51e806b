#pragma once

#include "SceneNode.h"

#include <string>

namespace scenegen {

// A layout rectangle of a fixed size, anchored at its parent's centre.
Json Rect(float width, float height);
// A layout rectangle anchored to a point of its parent (0..1 from the lower left), its pivot there too.
Json RectAt(float anchorX, float anchorY, float width, float height);
// A layout rectangle that fills its parent, less a margin on each side.
Json RectFill(float margin = 0.f);
Json Image(const std::string& sprite, std::initializer_list<Field> more = {});
// An image that shows nothing but takes taps.
Json TapArea();
Json Label(const std::string& text, int fontSize, const char* color, const char* alignment = "MiddleCenter",
           const char* style = "Normal");
// The label's "${key}" references resolved in the current language.
Json Localized();
Json Button(std::vector<Json> onClick, std::initializer_list<Field> more = {});
// A scale tweener that plays once over `duration`, in game time.
Json ScaleTween(Json from, Json to, float duration, std::initializer_list<Field> more = {});
Json PositionTween(Json from, Json to, float duration, std::initializer_list<Field> more = {});

// A labelled button: an image with a text on it.
Node LabelButton(const std::string& name, const std::string& sprite, float width, float height,
                 const std::string& text, int fontSize, std::vector<Json> onClick);

}  // namespace scenegen
