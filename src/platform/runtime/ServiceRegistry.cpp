#include "platform/runtime/ServiceRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

void ServiceRegistry::Clear() {
    // A service's destructor may still use the services added before it, never those after it.
    while (!slots_.empty()) {
        const Slot slot = slots_.back();
        slot.destroy(slot.service);
        slots_.pop_back();
    }
}

std::string ServiceRegistry::NameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace platform
