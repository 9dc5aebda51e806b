#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

Rigidbody* Collider::attachedRigidbody() const {
    return sceneObject().GetComponentInParent<Rigidbody>();
}

void Collider::AddHitBoxes(UiDrawContext& context) const {
    context.AddHitBox(localRect(), true);
}

void Collider::OnActivate() {
    engine().Service<PhysicsRegistry>().colliders().Add(*this, liveSlot_);
}

void Collider::OnDeactivate() {
    engine().Service<PhysicsRegistry>().colliders().Remove(liveSlot_);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

}  // namespace platform
