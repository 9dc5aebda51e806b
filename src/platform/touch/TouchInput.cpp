#include "platform/touch/TouchInput.h"

#include <algorithm>

namespace platform {

TouchInput::Tracked* TouchInput::Find(int fingerId) {
    for (Tracked& t : tracked_) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

int TouchInput::FreeFingerId() const {
    int id = 0;
    while (std::any_of(tracked_.begin(), tracked_.end(),
                       [id](const Tracked& t) { return t.touch.fingerId == id; }))
        ++id;
    return id;
}

int TouchInput::TapCountFor(Vector2 position, float now) {
    const bool quick = lastTapTime_ >= 0.f && now - lastTapTime_ <= kMultiTapSeconds;
    const bool near = Vector2::Distance(position, lastTapPosition_) <= kMultiTapDistance;
    return quick && near ? lastTapCount_ + 1 : 1;
}

// Applies one event; false when it must wait for the next frame.
bool TouchInput::Apply(const PointerEvent& event, float now) {
    Tracked* tracked = Find(event.fingerId);
    switch (event.kind) {
        case EventKind::Down: {
            if (tracked) {
                // The finger's last touch ended this frame: the new one begins in the next.
                if (tracked->touch.phase == TouchPhase::Ended || tracked->touch.phase == TouchPhase::Canceled)
                    return false;
                return Apply({EventKind::Move, event.fingerId, event.position}, now);
            }
            Touch touch;
            touch.fingerId = event.fingerId;
            touch.position = touch.rawPosition = event.position;
            touch.tapCount = TapCountFor(event.position, now);
            touch.phase = TouchPhase::Began;
            tracked_.push_back({touch, now, true});
            return true;
        }
        case EventKind::Move: {
            if (!tracked) return true;
            if (tracked->touch.phase == TouchPhase::Ended || tracked->touch.phase == TouchPhase::Canceled)
                return false;
            tracked->touch.deltaPosition += event.position - tracked->touch.position;
            tracked->touch.position = event.position;
            if (tracked->touch.phase != TouchPhase::Began) tracked->touch.phase = TouchPhase::Moved;
            tracked->changedThisFrame = true;
            return true;
        }
        case EventKind::Up:
        case EventKind::Cancel: {
            if (!tracked) return true;
            // The press must be seen on its own before the release.
            if (tracked->touch.phase == TouchPhase::Began && tracked->changedThisFrame) return false;
            if (tracked->touch.phase == TouchPhase::Ended || tracked->touch.phase == TouchPhase::Canceled)
                return false;
            tracked->touch.deltaPosition += event.position - tracked->touch.position;
            tracked->touch.position = event.position;
            tracked->touch.phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            tracked->changedThisFrame = true;
            if (event.kind == EventKind::Up) {
                lastTapTime_ = now;
                lastTapPosition_ = event.position;
                lastTapCount_ = tracked->touch.tapCount;
            }
            return true;
        }
    }
    return true;
}

void TouchInput::BeginFrame(float now) {
    scrolls_ = std::move(pendingScrolls_);
    pendingScrolls_.clear();
    std::erase_if(tracked_, [](const Tracked& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (Tracked& t : tracked_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.changedThisFrame = false;
    }
    std::deque<PointerEvent> later;
    std::vector<int> waiting;
    while (!pending_.empty()) {
        const PointerEvent event = pending_.front();
        pending_.pop_front();
        // Once one of a finger's events waits, the rest of that finger's events wait behind it.
        const bool blocked = std::find(waiting.begin(), waiting.end(), event.fingerId) != waiting.end();
        if (blocked || !Apply(event, now)) {
            later.push_back(event);
            if (!blocked) waiting.push_back(event.fingerId);
        }
    }
    pending_ = std::move(later);
    touches_.clear();
    for (Tracked& t : tracked_) {
        if (t.changedThisFrame) {
            t.touch.deltaTime = now - t.lastChange;
            t.lastChange = now;
        }
        touches_.push_back(t.touch);
    }
}

}  // namespace platform
