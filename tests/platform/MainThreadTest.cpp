/*
 * Asks the engine from two threads which one it takes for its main thread.
 */
#include "platform/runtime/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

TEST(MainThread, IsTheThreadTheEngineWasMadeOn) {
    testing_support::TestEngine test;
    EXPECT_TRUE(test->mainThread().IsCurrent());
    // Starts true, so that only the second thread's answer can make it false.
    bool elsewhere = true;
    std::thread([&] { elsewhere = test->mainThread().IsCurrent(); }).join();
    EXPECT_FALSE(elsewhere);
}

}  // namespace
