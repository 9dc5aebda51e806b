#include "platform/runtime/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

Result<SharedLibrary> SharedLibrary::Open(const std::string& name) {
    void* handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        return Error("cannot load " + name + ": " + (reason ? reason : "unknown reason"));
    }
    return SharedLibrary(handle);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_) ::dlclose(handle_);
}

Result<void*> SharedLibrary::Address(const char* name) const {
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) return Error(std::string("the library has no ") + name);
    return address;
}

}  // namespace platform
