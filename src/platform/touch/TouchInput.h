#pragma once

#include "platform/math/Vector2.h"
#include "platform/touch/Touch.h"

#include <deque>
#include <optional>
#include <vector>

namespace platform {

// The platform's touch list: what every finger (and the pressed mouse) does in the current frame.
// Raw pointer events queue up between frames, from the window or from an automation script, and the
// list is built from them once at the start of each frame. Every phase is seen for at least one frame:
// a press and a release that arrive together end in the next frame. A touch that ended or was
// canceled is in the list for one frame, then gone.
// An engine service: engine.Service<TouchInput>().
class TouchInput {
  public:
    static constexpr float kMultiTapSeconds = 0.35f;
    static constexpr float kMultiTapDistance = 25.f;

    enum class EventKind { Down, Move, Up, Cancel };
    struct PointerEvent {
        EventKind kind;
        int fingerId;
        Vector2 position;
    };

    // A turn of the mouse wheel (or a two-finger swipe on a touchpad) over a point: `delta` in notches,
    // y positive away from the user.
    struct Scroll {
        Vector2 position;
        Vector2 delta;
    };

    void Queue(const PointerEvent& event) { pending_.push_back(event); }
    void QueueScroll(const Scroll& scroll) { pendingScrolls_.push_back(scroll); }
    // Where the mouse is while it hovers, unpressed; none without a mouse over the window.
    void SetMousePosition(std::optional<Vector2> position) { mouse_ = position; }
    std::optional<Vector2> mousePosition() const { return mouse_; }

    // Builds this frame's list; `now` is the frame's real time.
    void BeginFrame(float now);

    const std::vector<Touch>& touches() const { return touches_; }
    // The wheel turns of this frame.
    const std::vector<Scroll>& scrolls() const { return scrolls_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // A finger id that no current touch uses.
    int FreeFingerId() const;

  private:
    struct Tracked {
        Touch touch;
        float lastChange = 0.f;
        bool changedThisFrame = false;
    };

    Tracked* Find(int fingerId);
    bool Apply(const PointerEvent& event, float now);
    int TapCountFor(Vector2 position, float now);

    std::deque<PointerEvent> pending_;
    std::vector<Tracked> tracked_;
    std::vector<Touch> touches_;
    std::vector<Scroll> pendingScrolls_;
    std::vector<Scroll> scrolls_;
    std::optional<Vector2> mouse_;
    float lastTapTime_ = -1.f;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;
};

}  // namespace platform
