#include "platform/render/Renderer.h"

#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Engine.h"

namespace platform {

Material& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

void Renderer::OnActivate() {
    engine().Service<RenderRegistry>().renderers().Add(*this, liveSlot_);
}

void Renderer::OnDeactivate() {
    engine().Service<RenderRegistry>().renderers().Remove(liveSlot_);
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace platform
