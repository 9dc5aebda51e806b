#include "platform/scene/Component.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/scene/FrameHooks.h"

#include <algorithm>

namespace platform {

Component::~Component() = default;

const std::string& Component::name() const {
    return object_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    UpdateLiveness();
}

void Component::EnterActiveHierarchy() {
    if (destroyed_) return;
    if (!created_) {
        created_ = true;
        OnCreate();
    }
    UpdateLiveness();
}

void Component::UpdateLiveness() {
    const bool shouldLive = enabled_ && created_ && !destroyed_ && object_->activeInHierarchy();
    if (shouldLive == live_) return;
    live_ = shouldLive;
    FrameHooks& hooks = engine().hooks();
    if (live_) {
        OnActivate();
        // OnActivate may have disabled the component again.
        if (live_) hooks.Enliven(*this);
    } else {
        hooks.Retire(*this);
        OnDeactivate();
    }
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!object_->activeInHierarchy()) {
        engine().log().Error("Cannot start routine '" + name + "' on '" + object_->name() +
                             "': the scene object is inactive");
        return {};
    }
    return engine().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (std::find(routines().begin(), routines().end(), routine) == routines().end()) return;
    engine().routines().Stop(routine);
}

void Component::StopRoutine(std::string_view name) {
    engine().routines().StopByName(*this, name);
}

void Component::StopAllRoutines() {
    if (!routines().empty()) engine().routines().StopAll(*this);
}

}  // namespace platform
