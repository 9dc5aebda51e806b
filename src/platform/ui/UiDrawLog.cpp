#include "platform/ui/UiDrawLog.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

void UiDrawLog::Enter(SceneObject& object, const UiElement& element, bool text, std::optional<Rect> box) {
    entries_.push_back({Ref<SceneObject>(object), &element, text, box, std::nullopt});
    current_ = true;
}

void UiDrawLog::Drew(const Rect& area) {
    if (!current_ || entries_.empty() || area.width <= 0.f || area.height <= 0.f) return;
    std::optional<Rect>& drawn = entries_.back().drawn;
    if (!drawn) {
        drawn = area;
        return;
    }
    const float x0 = std::min(drawn->x, area.x), y0 = std::min(drawn->y, area.y);
    const float x1 = std::max(drawn->x + drawn->width, area.x + area.width);
    const float y1 = std::max(drawn->y + drawn->height, area.y + area.height);
    drawn = Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
