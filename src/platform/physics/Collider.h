#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"

namespace platform {

class Rigidbody;

// A shape that takes part in collisions, triggers and pointer hits. A trigger notices what enters it
// but collides with nothing. Notifications need a rigidbody on at least one side of a pair. In a
// canvas it takes the pointer in its flat extent (toolkit buttons).
class Collider : public Component, public UiElement {
  public:
    bool isTrigger = false;

    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The parameter along `ray` of the nearest point where it enters the shape, if it does.
    virtual bool Raycast(const Ray& ray, float& t) const = 0;
    // The shape's extent in its own x and y, as a flat UI element sees it.
    virtual Rect localRect() const = 0;

    // The rigidbody on this object or above it, if any.
    Rigidbody* attachedRigidbody() const;

    void AddHitBoxes(UiDrawContext& context) const override;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(TypeBuilder<Collider>& type);

  protected:
    Collider() = default;

  private:
    int liveSlot_ = -1;
};

}  // namespace platform
