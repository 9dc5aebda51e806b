#include "shell/ShellAdCalls.h"

#include "platform/runtime/Engine.h"

namespace Orvanne::Brelvox {

ShellAdCalls* ShellAdCalls::Of(platform::Engine& engine) {
    const Statics& state = engine.Statics<Statics>();
    return state.instance ? state.instance() : nullptr;
}

}  // namespace Orvanne::Brelvox
