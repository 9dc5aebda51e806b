#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <vector>

namespace platform {

class SceneObject;
class UiElement;

// What the UI pass drew in the last frame, element by element in drawing order, for tools that check
// a screen's layout: each element's layout rectangle on the device, the part of the device its drawing
// covered (inside the screen and the clip, not counting what was drawn fully transparent) and whether
// it is a text. Kept only while attached to the UI registry; the pass records nothing otherwise.
class UiDrawLog {
  public:
    struct Entry {
        Ref<SceneObject> object;
        const UiElement* element = nullptr;
        bool text = false;
        // Device pixels, origin at the top left.
        std::optional<Rect> box;
        std::optional<Rect> drawn;
    };

    void BeginFrame() { entries_.clear(); }
    // The element about to draw, and where its layout rectangle lies.
    void Enter(SceneObject& object, const UiElement& element, bool text, std::optional<Rect> box);
    // A piece of the current element's drawing covered this part of the device.
    void Drew(const Rect& area);
    void Leave() { current_ = false; }
    bool inElement() const { return current_; }

    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
    bool current_ = false;
};

}  // namespace platform
