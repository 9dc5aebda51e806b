#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

TEST(MainThread, IsTheThreadTheEngineWasMadeOn) {
    testing_support::TestEngine test;
    EXPECT_TRUE(test->mainThread().IsCurrent());
    bool elsewhere = true;
    std::thread([&] { elsewhere = test->mainThread().IsCurrent(); }).join();
    EXPECT_FALSE(elsewhere);
}

using MainThreadDeathTest = ::testing::Test;

TEST_F(MainThreadDeathTest, ChangingTheScenesFromAnotherThreadStopsADebugBuild) {
    if (!MainThread::kChecked) GTEST_SKIP() << "release builds do not check the thread";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::TestEngine test;
    EXPECT_DEATH(std::thread([&] { test->scenes().CreateObject("Elsewhere"); }).join(), "main thread only");
    EXPECT_DEATH(std::thread([&] { test.Step(); }).join(), "main thread only");
}

}  // namespace
