#include "platform/touch/PresentationLayer.h"

#include "platform/animation/TweenerDriver.h"
#include "platform/physics/PhysicsRegistry.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/system/ServiceLayer.h"
#include "platform/touch/KeyboardInput.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/UiPass.h"
#include "platform/ui/UiRegistry.h"

#include <memory>

namespace platform {

void AddPresentationLayer(Engine& engine) {
    AddServiceLayer(engine);
    ImageDecoder::RegisterLoaders(engine.assets());
    engine.AddService<RenderRegistry>();
    engine.AddService<PhysicsRegistry>();
    engine.AddService<UiRegistry>();
    engine.Service<RenderRegistry>().AddOverlay(std::make_unique<UiPass>(engine));
    engine.AddService<TweenerDriver::LiveTweeners>();
    engine.AddService<TouchInput>();
    engine.AddService<KeyboardInput>();
}

}  // namespace platform
