#pragma once

#include "platform/runtime/Result.h"

#include <string>

namespace platform {

// A shared library opened while the program runs, for what only some runs need: it and the libraries it
// brings are mapped when first asked for instead of at every start. Closed with the object.
class SharedLibrary {
  public:
    // By its run-time name ("libfoo.so.1"), as the dynamic linker finds it.
    static Result<SharedLibrary> Open(const std::string& name);

    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&&) = delete;
    SharedLibrary(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // The address of a function of the library; an error names it when the library has none.
    template <class Function>
    Result<Function*> Find(const char* name) const {
        TRY_ASSIGN(void* address, Address(name));
        return reinterpret_cast<Function*>(address);
    }

  private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    Result<void*> Address(const char* name) const;

    void* handle_;
};

}  // namespace platform
