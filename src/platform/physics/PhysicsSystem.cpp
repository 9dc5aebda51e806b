#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/PhysicsRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

namespace {

enum Phase { kEnter, kStay, kExit };

Vector3 VelocityOf(const Rigidbody* body) {
    return body ? body->velocity : Vector3::zero();
}

Collision Describe(Collider& self, Collider& other) {
    Collision collision;
    collision.collider = Ref<Collider>(other);
    collision.rigidbody = Ref<Rigidbody>(other.attachedRigidbody());
    collision.gameObject = Ref<SceneObject>(other.sceneObject());
    const Bounds a = self.bounds();
    const Bounds b = other.bounds();
    const Vector3 low{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)};
    const Vector3 high{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)};
    collision.contacts.push_back({(low + high) * 0.5f, (a.center() - b.center()).Normalized()});
    collision.relativeVelocity = VelocityOf(self.attachedRigidbody()) - VelocityOf(other.attachedRigidbody());
    return collision;
}

void Notify(Collider& self, Collider& other, bool trigger, int phase) {
    std::vector<Ref<Component>> listeners;
    for (const auto& component : self.sceneObject().components()) {
        if (dynamic_cast<CollisionListener*>(component.get())) listeners.emplace_back(*component);
    }
    if (listeners.empty()) return;
    const Collision collision = trigger ? Collision{} : Describe(self, other);
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<CollisionListener*>(component);
        if (trigger) {
            if (phase == kEnter) listener->OnTriggerEnter(other);
            if (phase == kStay) listener->OnTriggerStay(other);
            if (phase == kExit) listener->OnTriggerExit(other);
        } else {
            if (phase == kEnter) listener->OnCollisionEnter(collision);
            if (phase == kStay) listener->OnCollisionStay(collision);
            if (phase == kExit) listener->OnCollisionExit(collision);
        }
    }
}

bool CanTouch(const Collider& a, const Collider& b) {
    if (&a.sceneObject() == &b.sceneObject()) return false;
    const Rigidbody* bodyA = a.attachedRigidbody();
    const Rigidbody* bodyB = b.attachedRigidbody();
    return (bodyA || bodyB) && bodyA != bodyB;
}

}  // namespace

void PhysicsSystem::OnFixedStep() {
    Integrate(engine_.time().fixedDeltaTime());
    std::map<Key, Contact> now = FindContacts();
    std::vector<std::pair<Contact, int>> events;
    for (const auto& [key, contact] : touching_) {
        const bool bothLive =
            contact.a && contact.b && contact.a->isActiveAndEnabled() && contact.b->isActiveAndEnabled();
        if (!bothLive) continue;
        events.emplace_back(contact, now.count(key) ? kStay : kExit);
    }
    for (const auto& [key, contact] : now) {
        const auto before = touching_.find(key);
        if (before == touching_.end() || !before->second.a || !before->second.b)
            events.emplace_back(contact, kEnter);
    }
    touching_ = std::move(now);
    for (const auto& [contact, phase] : events)
        Dispatch(contact, phase);
}

void PhysicsSystem::Integrate(float step) {
    const std::vector<Rigidbody*> bodies = engine_.Service<PhysicsRegistry>().bodies().items();
    for (Rigidbody* body : bodies) {
        if (body->isKinematic) continue;
        if (body->useGravity) body->velocity.y += Rigidbody::kGravity * step;
        if (body->velocity != Vector3::zero()) {
            Transform& t = body->transform();
            t.SetPosition(t.position() + body->velocity * step);
        }
    }
}

std::map<PhysicsSystem::Key, PhysicsSystem::Contact> PhysicsSystem::FindContacts() const {
    const std::vector<Collider*>& colliders = engine_.Service<PhysicsRegistry>().colliders().items();
    std::vector<Bounds> bounds;
    bounds.reserve(colliders.size());
    for (const Collider* collider : colliders)
        bounds.push_back(collider->bounds());
    std::map<Key, Contact> found;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider& a = *colliders[i];
            Collider& b = *colliders[j];
            if (!bounds[i].Intersects(bounds[j]) || !CanTouch(a, b)) continue;
            const bool aFirst = std::less<const Collider*>()(&a, &b);
            Collider& first = aFirst ? a : b;
            Collider& second = aFirst ? b : a;
            found[{&first, &second}] = {Ref<Collider>(first), Ref<Collider>(second),
                                        a.isTrigger || b.isTrigger};
        }
    }
    return found;
}

void PhysicsSystem::Dispatch(const Contact& contact, int phase) {
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) return;
    Notify(*a, *b, contact.trigger, phase);
    if ((a = contact.a.get()) && (b = contact.b.get())) Notify(*b, *a, contact.trigger, phase);
}

}  // namespace platform
