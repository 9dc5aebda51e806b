#pragma once

#include "platform/runtime/AsyncExecutor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Worker threads taking work in the order it was posted: at most `threads` of them, each started when
// work comes and none is idle, and kept until the executor goes. With no threads at all (a build without
// them, for the web), posted work runs inside Post. The destructor lets the running work finish, drops
// work not yet started, and joins the threads.
class ThreadPoolExecutor final : public AsyncExecutor {
  public:
    explicit ThreadPoolExecutor(unsigned threads);
    ~ThreadPoolExecutor() override;
    ThreadPoolExecutor(const ThreadPoolExecutor&) = delete;
    ThreadPoolExecutor& operator=(const ThreadPoolExecutor&) = delete;

    // As many threads as there are processors this process may run on (its CPU affinity, so a program
    // pinned to one core gets one), at most kMostThreads; none in a build without threads.
    static unsigned ThreadsForThisProcess();
    static constexpr unsigned kMostThreads = 8;

    void Post(std::function<void()> work) override;
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) override;

    unsigned maxThreads() const { return maxThreads_; }
    // How many threads have been started so far.
    std::size_t startedThreads() const;

  private:
    void WorkLoop();

    const unsigned maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    unsigned idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
