#include "platform/scene/Component.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace platform {

Component::~Component() = default;

const std::string& Component::name() const {
    return object_->name();
}

void Component::SetEnabled(bool enabled) {
    engine().scenes().graph().SetEnabled(*this, enabled);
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
