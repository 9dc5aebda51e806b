#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Runs work away from the main thread (file reads, parsing, decoding). The work hands its results back
// through a queue that the main thread polls at a frame boundary; it never touches components.
class AsyncExecutor {
  public:
    virtual ~AsyncExecutor() = default;
    virtual void Post(std::function<void()> work) = 0;
    // Calls work(0) to work(count - 1), side by side where there are threads for it, and returns when
    // every call has returned. The calling thread takes its share, so this may be called from work the
    // executor runs. Without threads to spare, the calls run one after another on the calling thread.
    virtual void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
    }
};

}  // namespace platform
