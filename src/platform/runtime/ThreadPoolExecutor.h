#pragma once

#include "platform/runtime/AsyncExecutor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Worker threads taking work in the order it was posted. The destructor lets the running work finish,
// drops work not yet started, and joins the threads.
class ThreadPoolExecutor final : public AsyncExecutor {
  public:
    explicit ThreadPoolExecutor(unsigned threads = 1);
    // How many threads work may be spread over: one per core, or none where the program has its own
    // thread alone (in a browser, where the pool then does its work inside Post).
    static unsigned AvailableThreads();
    ~ThreadPoolExecutor() override;

    void Post(std::function<void()> work) override;

  private:
    void WorkLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
