#pragma once

#include "platform/runtime/Routine.h"
#include "platform/runtime/RoutineHandle.h"
#include "platform/runtime/RoutineOwner.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class ComponentType;
class Engine;
class SceneObject;
class Transform;

// Which per-frame hooks a component type overrides; only those components join the per-frame walks.
enum HookBits : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4 };

// A behaviour attached to a scene object. The engine calls its hooks in this order:
//   OnCreate     once, when its object is first active in the hierarchy (also for a disabled component);
//   OnActivate   whenever it becomes enabled on an active object (right after OnCreate the first time);
//   OnStart      once, before its first per-frame call, only while enabled;
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while enabled and active
//                (LateUpdate runs after the frame's routines: tweeners and UI toolkit updates);
//   OnDeactivate whenever it stops being enabled and active (disabled, object deactivated, destroyed);
//   OnDestroy    once, when destroyed, if OnCreate ran.
// Deactivating the object stops the component's routines; disabling the component does not. The
// SceneGraph alone sets the flags of its life.
class Component : public Object, public RoutineOwner {
  public:
    ~Component() override;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    // The scene object's name.
    const std::string& name() const;
    // The registered description of this component's type, or none for an unregistered type.
    const ComponentType* type() const { return type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    // Whether its before-the-first-frame call has run.
    bool hasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine on this component; its first step runs inside this call. Refused, with an error
    // in the log, while the scene object is inactive.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    // Stops every routine of this component that was started under `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    const std::string& routineOwnerName() const override { return name(); }

    // The per-frame hooks its type overrides (HookBits), and its places in their walks.
    std::uint8_t hookBits() const { return hooks_; }
    FrameHookSlots& frameHookSlots() { return hookSlots_; }

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

    // The per-frame hooks that T overrides, found at compile time from the types of its member pointers.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
            hooks |= kUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) {
            hooks |= kLateUpdateHook;
        }
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) {
            hooks |= kFixedUpdateHook;
        }
        return hooks;
    }

  protected:
    Component() = default;

  private:
    friend class SceneGraph;

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    FrameHookSlots hookSlots_;
};

}  // namespace platform

#include "platform/scene/SceneObject.h"
