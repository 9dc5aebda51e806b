#pragma once

#include "platform/runtime/LiveList.h"

namespace platform {

class Collider;
class Rigidbody;

// The live colliders and rigidbodies of one engine: engine.Service<PhysicsRegistry>().
class PhysicsRegistry {
  public:
    LiveList<Collider>& colliders() { return colliders_; }
    LiveList<Rigidbody>& bodies() { return bodies_; }

  private:
    LiveList<Collider> colliders_;
    LiveList<Rigidbody> bodies_;
};

}  // namespace platform
