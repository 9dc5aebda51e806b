#include "platform/runtime/ThreadPoolExecutor.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace platform {

namespace {

// One ForEach: its calls are handed out by number to whichever thread asks next.
struct Batch {
    Batch(std::size_t total, const std::function<void(std::size_t)>& calls) : count(total), work(&calls) {}

    // Makes calls until none is left; returns once this thread has no more to make.
    void Take() {
        for (std::size_t i = next++; i < count; i = next++) {
            (*work)(i);
            if (++done == count) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
    }

    const std::size_t count;
    // Read only by a thread that got a number below count, all of which return before ForEach does.
    const std::function<void(std::size_t)>* work;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
};

[[maybe_unused]] unsigned ProcessorsOfThisProcess() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

ThreadPoolExecutor::ThreadPoolExecutor(unsigned threads) : maxThreads_(threads) {}

ThreadPoolExecutor::~ThreadPoolExecutor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

unsigned ThreadPoolExecutor::ThreadsForThisProcess() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    return std::min(ProcessorsOfThisProcess(), kMostThreads);
#endif
}

std::size_t ThreadPoolExecutor::startedThreads() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void ThreadPoolExecutor::Post(std::function<void()> work) {
    if (maxThreads_ == 0) {
        work();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        if (idle_ == 0 && threads_.size() < maxThreads_) {
            threads_.emplace_back([this] { WorkLoop(); });
            return;
        }
    }
    wake_.notify_one();
}

void ThreadPoolExecutor::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    auto batch = std::make_shared<Batch>(count, work);
    // Helpers for the calls beyond the caller's own share; one that starts after the calls are all
    // taken finds nothing left and returns at once.
    const std::size_t helpers = std::min<std::size_t>(count, maxThreads_) - (maxThreads_ > 0 ? 1 : 0);
    for (std::size_t h = 0; h < helpers; ++h)
        Post([batch] { batch->Take(); });
    batch->Take();
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == count; });
}

void ThreadPoolExecutor::WorkLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace platform
