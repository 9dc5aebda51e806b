#pragma once

#include "net/AccountCalls.h"
#include "net/AdManagerCalls.h"
#include "net/ShellCalls.h"

#include <functional>
#include <memory>

namespace platform {
class Engine;
}

namespace Orvanne::Net {

// Where the answers of the web service go beyond this library: "the instance" of the shell and of the
// ad manager (looked up at each call, so a manager that was destroyed reads as none), and the player
// account. While one is not there, the calls meant for it do nothing. An engine service that a
// program adds at start-up: engine.AddService<DispatchTargets>().
struct DispatchTargets {
    std::function<ShellCalls*()> shellInstance;
    std::function<AdManagerCalls*()> adManagerInstance;
    std::unique_ptr<AccountCalls> account;

    ShellCalls* shell() const { return shellInstance ? shellInstance() : nullptr; }
    AdManagerCalls* adManager() const { return adManagerInstance ? adManagerInstance() : nullptr; }

    static DispatchTargets& Of(platform::Engine& engine);
};

}  // namespace Orvanne::Net
