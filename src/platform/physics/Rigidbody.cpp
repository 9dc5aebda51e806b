#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsRegistry.h"
#include "platform/runtime/Engine.h"

namespace platform {

void Rigidbody::OnActivate() {
    engine().Service<PhysicsRegistry>().bodies().Add(*this, liveSlot_);
}

void Rigidbody::OnDeactivate() {
    engine().Service<PhysicsRegistry>().bodies().Remove(liveSlot_);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("velocity", &Rigidbody::velocity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity);
}

}  // namespace platform
