#pragma once

#include "platform/runtime/Precondition.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// The services of one engine (the screen, the UI registry, HTTP, storage, ...): each added once, at
// start-up, and destroyed in the reverse order of addition, so that a service may use the ones added
// before it for as long as it lives. Asking for a service that was never added is a fault of the
// program's start-up and stops it with the service's name.
class ServiceRegistry {
  public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <class T>
    T& Add(std::unique_ptr<T> service) {
        Require(service != nullptr, "a service is an object");
        Require(Find<T>() == nullptr, "a service is added once: " + NameOf(typeid(T)));
        T& added = *service;
        slots_.push_back({KeyOf<T>(), service.release(), [](void* p) {
                              delete static_cast<T*>(p);
                          }});
        return added;
    }

    template <class T>
    T* Find() const {
        for (const Slot& slot : slots_) {
            if (slot.key == KeyOf<T>()) return static_cast<T*>(slot.service);
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) [[unlikely]]
            FailPrecondition("the engine has no " + NameOf(typeid(T)) +
                             " service: the program adds it at start-up (see Engine.h)");
        return *found;
    }

    std::size_t size() const { return slots_.size(); }

    // Destroys the services, newest first.
    void Clear();

  private:
    struct Slot {
        const void* key;
        void* service;
        void (*destroy)(void*);
    };

    // One address per type, which is all a lookup compares.
    template <class T>
    static const void* KeyOf() {
        static constexpr char key = 0;
        return &key;
    }
    static std::string NameOf(const std::type_info& type);

    std::vector<Slot> slots_;
};

}  // namespace platform
