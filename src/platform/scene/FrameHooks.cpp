#include "platform/scene/FrameHooks.h"

#include "platform/scene/Component.h"

namespace platform {

namespace {

constexpr std::uint8_t kHookBitOfList[3] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};

}  // namespace

void FrameHooks::Enliven(Component& component) {
    FrameHookSlots& slots = component.frameHookSlots();
    if (component.hasStarted()) {
        Join(component);
        return;
    }
    if (slots.pendingStart_ < 0) {
        slots.pendingStart_ = static_cast<std::int32_t>(pendingStarts_.size());
        pendingStarts_.push_back(&component);
    }
}

void FrameHooks::Join(Component& component) {
    FrameHookSlots& slots = component.frameHookSlots();
    for (int list = 0; list < 3; ++list) {
        if (!(component.hookBits() & kHookBitOfList[list]) || slots.lists_[list] >= 0) continue;
        slots.lists_[list] = static_cast<std::int32_t>(lists_[list].items.size());
        lists_[list].items.push_back(&component);
    }
}

void FrameHooks::Retire(Component& component) {
    FrameHookSlots& slots = component.frameHookSlots();
    for (int list = 0; list < 3; ++list) {
        std::int32_t& slot = slots.lists_[list];
        if (slot < 0) continue;
        lists_[list].items[static_cast<size_t>(slot)] = nullptr;
        ++lists_[list].holes;
        slot = -1;
    }
}

void FrameHooks::Forget(Component& component) {
    Retire(component);
    FrameHookSlots& slots = component.frameHookSlots();
    if (slots.pendingStart_ >= 0) {
        pendingStarts_[static_cast<size_t>(slots.pendingStart_)] = nullptr;
        slots.pendingStart_ = -1;
    }
}

Component* FrameHooks::TakePendingStart() {
    while (nextStart_ < pendingStarts_.size()) {
        Component* component = pendingStarts_[nextStart_];
        pendingStarts_[nextStart_++] = nullptr;
        if (!component) continue;
        component->frameHookSlots().pendingStart_ = -1;
        return component;
    }
    pendingStarts_.clear();
    nextStart_ = 0;
    return nullptr;
}

void FrameHooks::Walk(int list) {
    HookList& hooks = lists_[list];
    const size_t count = hooks.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = hooks.items[i];
        if (!component) continue;
        switch (list) {
            case kUpdate:
                component->Update();
                break;
            case kLate:
                component->LateUpdate();
                break;
            default:
                component->FixedUpdate();
                break;
        }
    }
    if (hooks.holes > 0) Compact(list);
}

void FrameHooks::Compact(int list) {
    HookList& hooks = lists_[list];
    size_t kept = 0;
    for (Component* component : hooks.items) {
        if (!component) continue;
        component->frameHookSlots().lists_[list] = static_cast<std::int32_t>(kept);
        hooks.items[kept++] = component;
    }
    hooks.items.resize(kept);
    hooks.holes = 0;
}

}  // namespace platform
