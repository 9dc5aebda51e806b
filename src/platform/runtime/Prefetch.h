#pragma once

#include <cstddef>

namespace platform {

// Asks for the cache lines of `bytes` at `address` ahead of their use. Walks over objects that lie
// wherever the heap put them would otherwise wait on memory at every step; asking a few steps ahead
// lets those waits overlap the work before them. Asking never faults, whatever the address.
inline void Prefetch(const void* address, std::size_t bytes) {
    const char* p = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(p + offset);
}

}  // namespace platform
