#include "net/DispatchTargets.h"

#include "platform/runtime/Engine.h"

namespace Orvanne::Net {

DispatchTargets& DispatchTargets::Of(platform::Engine& engine) {
    return engine.Service<DispatchTargets>();
}

}  // namespace Orvanne::Net
