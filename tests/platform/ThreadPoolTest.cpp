/*
 * Checks how many threads a ThreadPoolExecutor uses, when it starts them, and that ForEach makes
 * its calls exactly once before it returns. Work is held back on a future or counted in atomics,
 * so the tests can look at the pool midway without guessing at timing.
 */
#include "platform/runtime/ThreadPoolExecutor.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace platform;

namespace {

TEST(ThreadPoolTest, TheProcessGetsAThreadForEachProcessorItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    // The cap matters on large machines: with more processors than kMostThreads, the cap is the
    // expected count.
    EXPECT_EQ(ThreadPoolExecutor::ThreadsForThisProcess(),
              std::min<unsigned>(static_cast<unsigned>(CPU_COUNT(&all)), ThreadPoolExecutor::kMostThreads));
    // Pinned to one core, as `taskset -c N` pins a program: one thread, not one per core of the machine.
    int first = 0;
    // Processor 0 may be outside the allowed set, so the test pins itself to the first one inside
    // it. Pinning to a barred processor would fail.
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(ThreadPoolExecutor::ThreadsForThisProcess(), 1u);
    // The mask belongs to the calling thread and is inherited by threads it starts, so leaving it
    // would hold later tests to one core.
    ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
}

TEST(ThreadPoolTest, ThreadsStartOnlyAsWorkComesAndNeverBeyondTheirNumber) {
    ThreadPoolExecutor pool(3);
    EXPECT_EQ(pool.startedThreads(), 0u);
    std::promise<void> release;
    // Shared, because one promise has to release all six pieces of work, each holding its own
    // copy.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> running = 0;
    for (int i = 0; i < 6; ++i) {
        pool.Post([&running, released] {
            ++running;
            released.wait();
        });
    }
    // Each running piece blocks its thread, so the count reaches 3 only once three threads have
    // started, and the other three pieces stay queued.
    while (running < 3)
        std::this_thread::yield();
    EXPECT_EQ(pool.startedThreads(), 3u);
    release.set_value();
}

TEST(ThreadPoolTest, ForEachMakesEveryCallOnceAndReturnsWhenAllHaveReturned) {
    for (unsigned threads : {0u, 1u, 4u}) {
        ThreadPoolExecutor pool(threads);
        std::vector<std::atomic<int>> calls(100);
        std::mutex mutex;
        std::set<std::thread::id> callers;
        pool.ForEach(calls.size(), [&](std::size_t i) {
            ++calls[i];
            // The counters are atomic but the set is not, and calls may run at the same time.
            std::lock_guard lock(mutex);
            callers.insert(std::this_thread::get_id());
        });
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(calls[i], 1) << "call " << i << " with " << threads << " threads";
        // A pool of 0 leaves the caller to do everything, hence at least 1. A calling thread that
        // helps counts towards the number, not on top of it.
        EXPECT_LE(callers.size(), std::max(1u, threads)) << threads << " threads";
    }
}

// A template loaded on the pool's only thread shares out its images on that same pool: the thread
// that waits takes every call itself rather than waiting for itself.
TEST(ThreadPoolTest, ForEachFromWorkOnTheOnlyThreadDoesNotWaitForItself) {
    ThreadPoolExecutor pool(1);
    std::promise<int> sum;
    pool.Post([&] {
        std::atomic<int> total = 0;
        pool.ForEach(10, [&](std::size_t i) { total += static_cast<int>(i); });
        sum.set_value(total);
    });
    auto result = sum.get_future();
    // The wait is bounded so that work stuck waiting for itself shows up as a failed check here.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), 45);
}

TEST(ThreadPoolTest, WithoutThreadsPostedWorkRunsAtOnce) {
    ThreadPoolExecutor none(0);
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    none.Post([&] { ranOn = std::this_thread::get_id(); });
    // Reading ranOn without a lock is right only because Post has run the work before returning.
    EXPECT_EQ(ranOn, caller);
    EXPECT_EQ(none.startedThreads(), 0u);
}

}  // namespace
