#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Component;

// A component's places in the per-frame walks: only FrameHooks reads or changes them.
class FrameHookSlots {
  private:
    friend class FrameHooks;
    std::int32_t pendingStart_ = -1;
    std::int32_t lists_[3] = {-1, -1, -1};
};

// The per-frame walks over live components: the components waiting for their before-the-first-frame
// call (which the SceneGraph makes), and the fixed, per-frame and late per-frame hooks of the components
// that override them. A component leaving a walk leaves a hole that is closed after the walk, so the order
// of the others (the order in which they became live) never changes.
class FrameHooks {
  public:
    // A component that became live: it waits for its first-frame call, or joins the walks when it had it.
    void Enliven(Component& component);
    void Retire(Component& component);
    // Drops a component that is about to be freed from the before-the-first-frame list.
    void Forget(Component& component);
    // The next component waiting for its first-frame call, taken off the list (those that become live
    // meanwhile come after it); none once the list is through.
    Component* TakePendingStart();
    // Puts a component into the walks of the hooks its type overrides.
    void Join(Component& component);

    void RunFixedUpdates() { Walk(kFixed); }
    void RunUpdates() { Walk(kUpdate); }
    void RunLateUpdates() { Walk(kLate); }

    std::size_t liveCount(int list) const { return lists_[list].items.size() - lists_[list].holes; }

    static constexpr int kUpdate = 0;
    static constexpr int kLate = 1;
    static constexpr int kFixed = 2;

  private:
    struct HookList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };

    void Walk(int list);
    void Compact(int list);

    HookList lists_[3];
    std::vector<Component*> pendingStarts_;
    std::size_t nextStart_ = 0;
};

}  // namespace platform
