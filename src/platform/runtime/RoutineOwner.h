#pragma once

#include "platform/runtime/RoutineHandle.h"

#include <string>
#include <vector>

namespace platform {

class RoutineScheduler;

// What frame routines run on (a component). The scheduler alone keeps the list of the routines each
// owner runs; the owner only reads it.
class RoutineOwner {
  public:
    virtual ~RoutineOwner() = default;

    const std::vector<RoutineHandle>& routines() const { return routines_; }
    // Named in the log when one of its routines fails.
    virtual const std::string& routineOwnerName() const = 0;

  protected:
    RoutineOwner() = default;

  private:
    friend class RoutineScheduler;
    std::vector<RoutineHandle> routines_;
};

}  // namespace platform
