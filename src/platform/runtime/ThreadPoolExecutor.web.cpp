#include "platform/runtime/ThreadPoolExecutor.h"

namespace platform {

// A page has one thread: work is done inside Post, and its results wait in their queue for the next
// frame as they would from a worker.
ThreadPoolExecutor::ThreadPoolExecutor(unsigned) {}

unsigned ThreadPoolExecutor::AvailableThreads() {
    return 1;
}

ThreadPoolExecutor::~ThreadPoolExecutor() = default;

void ThreadPoolExecutor::Post(std::function<void()> work) {
    work();
}

}  // namespace platform
