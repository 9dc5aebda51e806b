#pragma once

#include "platform/mesh/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <memory>

namespace platform {

class WorldDrawContext;

// Something the cameras draw, each kind through its own Draw. Within a camera, renderers go in
// increasing `sortingOrder`, then from far to near. `sharedMaterial` may be shared with other renderers;
// `material()` is this renderer's own copy, made the first time it is asked for.
class Renderer : public Component {
  public:
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    Material& material();

    void OnActivate() override;
    void OnDeactivate() override;

    // Draws through the camera the context was made for, already clipped to its viewport.
    virtual void Draw(const WorldDrawContext& context) const = 0;

    static void Describe(TypeBuilder<Renderer>& type);

  protected:
    Renderer() = default;

  private:
    bool ownsMaterial_ = false;
    int liveSlot_ = -1;
};

}  // namespace platform
