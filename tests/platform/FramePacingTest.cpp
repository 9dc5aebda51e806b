#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

using namespace platform;
using Wake = IdleWaiter::Wake;

namespace {

// A clock with a due time, one that may or may not start early on answers.
class DueClock final : public Clock {
  public:
    explicit DueClock(bool startsEarly) : startsEarly_(startsEarly) {}
    std::optional<std::chrono::steady_clock::time_point> NextFrameDue() const override { return due; }
    bool StartsEarlyOnAnswer() const override { return startsEarly_; }
    double NextFrameDuration() override { return 1.0 / 60.0; }

    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now() + std::chrono::hours(1);

  private:
    bool startsEarly_;
};

// Wakes as scripted and records each wait; Due once the script is used up.
class ScriptedWaiter final : public IdleWaiter {
  public:
    explicit ScriptedWaiter(std::deque<Wake> script) : script_(std::move(script)) {}
    Wake WaitUntil(TimePoint due) override {
        dues.push_back(due);
        if (script_.empty()) return Wake::Due;
        const Wake wake = script_.front();
        script_.pop_front();
        return wake;
    }
    std::vector<TimePoint> dues;

  private:
    std::deque<Wake> script_;
};

struct PacingCase {
    const char* name;
    bool startsEarly;
    std::deque<Wake> wakes;
    std::size_t waitsBeforeTheFrame;
};

class FramePacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacingTest, TheFrameStartsWhenItIsDueOrOnAnAnswerIfTheClockAllows) {
    const PacingCase& c = GetParam();
    EngineSettings settings;
    auto clock = std::make_unique<DueClock>(c.startsEarly);
    const auto due = clock->due;
    settings.clock = std::move(clock);
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    ScriptedWaiter waiter(c.wakes);
    engine.SetIdleWaiter(&waiter);
    engine.Step();
    engine.SetIdleWaiter(nullptr);
    EXPECT_EQ(waiter.dues.size(), c.waitsBeforeTheFrame);
    for (const auto asked : waiter.dues)
        EXPECT_EQ(asked, due);
    EXPECT_EQ(engine.time().frameCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wakes, FramePacingTest,
    ::testing::Values(
        PacingCase{"DueAtOnce", false, {Wake::Due}, 1},
        PacingCase{"ActivityKeepsWaiting", false, {Wake::Activity, Wake::Activity, Wake::Due}, 3},
        PacingCase{"AnAnswerWaitsForTheFrameRate", false, {Wake::Answer, Wake::Due}, 2},
        PacingCase{"AnAnswerStartsTheFrameEarly", true, {Wake::Activity, Wake::Answer}, 2},
        PacingCase{"EarlyClockStillWaitsThroughActivity", true, {Wake::Activity, Wake::Due}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacingTest, AClockWithoutDueTimesNeverWaits) {
    EngineSettings settings;
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    ScriptedWaiter waiter({});
    engine.SetIdleWaiter(&waiter);
    engine.Step();
    engine.Step();
    engine.SetIdleWaiter(nullptr);
    EXPECT_TRUE(waiter.dues.empty());
}

}  // namespace
