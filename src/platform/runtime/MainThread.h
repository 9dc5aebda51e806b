#pragma once

#include "platform/runtime/Precondition.h"

#include <thread>

namespace platform {

// The thread an engine was made on: the only one that may run its components, change its scenes,
// start its routines or load its assets. Workers hand their results over at frame boundaries. Debug
// builds check it on entry to those operations and stop a program that breaks it, naming the
// operation; release builds do not pay for the check.
class MainThread {
  public:
#ifdef NDEBUG
    static constexpr bool kChecked = false;
#else
    static constexpr bool kChecked = true;
#endif

    bool IsCurrent() const {
        return std::this_thread::get_id() == id_;
    }

    void Require(CallSite where = CallSite::Here()) const {
        if constexpr (kChecked) {
            if (!IsCurrent()) [[unlikely]]
                FailPrecondition("main thread only", where);
        }
    }

  private:
    std::thread::id id_ = std::this_thread::get_id();
};

}  // namespace platform
