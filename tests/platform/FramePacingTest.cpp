/*
 * Steps an engine by hand and checks how often it waits before a frame and what ends the waiting.
 * The clock says when the next frame is due and whether an answer may start it early; the idle
 * waiter is asked to wait until then and reports why it woke. ScriptedWaiter returns its answers
 * without sleeping and keeps the due times it was asked for, so the number of waits can be
 * compared. Each waiter is a local variable declared after the engine and so destroyed before it,
 * which is why SetIdleWaiter(nullptr) follows the steps.
 */
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"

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

    // An hour ahead, so a frame cannot start because the time has really come. It does not move,
    // so repeated waits must all name the same time.
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now() + std::chrono::hours(1);

  private:
    bool startsEarly_;
};

// Wakes as scripted and records each wait; Due once the script is used up.
class ScriptedWaiter final : public IdleWaiter {
  public:
    explicit ScriptedWaiter(std::deque<Wake> script, bool inFlight = false)
        : script_(std::move(script)), inFlight_(inFlight) {}
    Wake WaitUntil(TimePoint due) override {
        // Recorded before the script is looked at, so waits beyond its end are counted too.
        dues.push_back(due);
        // Due ends the engine's waiting, so a script that is too short shows up as a wrong count
        // and not as an endless loop.
        if (script_.empty()) return Wake::Due;
        const Wake wake = script_.front();
        script_.pop_front();
        return wake;
    }
    bool HasTransfersInFlight() const override { return inFlight_; }
    std::vector<TimePoint> dues;

  private:
    std::deque<Wake> script_;
    bool inFlight_;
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
    // Read before the clock is moved into the settings, for comparison with what the waiter was
    // asked.
    const auto due = clock->due;
    settings.clock = std::move(clock);
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    ScriptedWaiter waiter(c.wakes);
    engine.SetIdleWaiter(&waiter);
    engine.Step();
    engine.SetIdleWaiter(nullptr);
    EXPECT_EQ(waiter.dues.size(), c.waitsBeforeTheFrame);
    // Waking early must not push the frame back: each new wait is for the original due time.
    for (const auto asked : waiter.dues)
        EXPECT_EQ(asked, due);
    EXPECT_EQ(engine.time().frameCount(), 1);
}

// With Answer then Due, a clock that forbids early starts needs both wakes, so 2 waits. With
// Activity then Answer, a clock that allows them goes on after the first and starts the frame on
// the second, also 2.
INSTANTIATE_TEST_SUITE_P(
    Wakes, FramePacingTest,
    ::testing::Values(
        PacingCase{"DueAtOnce", false, {Wake::Due}, 1},
        PacingCase{"ActivityKeepsWaiting", false, {Wake::Activity, Wake::Activity, Wake::Due}, 3},
        PacingCase{"AnAnswerWaitsForTheFrameRate", false, {Wake::Answer, Wake::Due}, 2},
        PacingCase{"AnAnswerStartsTheFrameEarly", true, {Wake::Activity, Wake::Answer}, 2},
        PacingCase{"EarlyClockStillWaitsThroughActivity", true, {Wake::Activity, Wake::Due}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// No clock is set, so the engine uses its default one, and two frames must pass without the waiter
// being asked.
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

// Simulated time run as fast as the CPU allows still leaves a peer real time to answer: while a
// request is out a frame lasts a fiftieth of its step at least, and an answer starts the next at once.
TEST(FramePacingTest, SimulatedTimeWaitsForAnAnswerOnlyWhileARequestIsOut) {
    // A fiftieth of this step is 0.5 / 50 = 0.01 seconds of real time.
    constexpr double kStep = 0.5;
    struct Case {
        const char* name;
        bool inFlight;
        std::deque<Wake> wakes;
        std::size_t waits;
    };
    const Case cases[] = {
        {"NothingOutNeverWaits", false, {}, 0},
        {"ARequestOutWaitsItsShareOfTheStep", true, {Wake::Activity, Wake::Due}, 2},
        {"AnAnswerStartsTheFrameAtOnce", true, {Wake::Answer}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineSettings settings;
        settings.clock = std::make_unique<FixedStepClock>(kStep);
        settings.console = Log::Console::None;
        Engine engine(std::move(settings));
        // Run before the waiter is set, to give the second frame a predecessor from which its
        // earliest start is measured.
        engine.Step();
        // Taken after the step has returned, so it is no earlier than the frame's real start. The
        // due time can therefore lie before firstStarted + shortest, and the check below is an
        // upper bound, not an equality.
        const auto firstStarted = std::chrono::steady_clock::now();
        ScriptedWaiter waiter(c.wakes, c.inFlight);
        engine.SetIdleWaiter(&waiter);
        engine.Step();
        engine.SetIdleWaiter(nullptr);
        // The waiter is already detached here, so leaving the test at a failed ASSERT does not
        // leave the engine with a dangling pointer.
        ASSERT_EQ(waiter.dues.size(), c.waits);
        const auto shortest = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kStep / FixedStepClock::kMostAheadOfRealTime));
        for (const auto asked : waiter.dues)
            EXPECT_LE(asked, firstStarted + shortest);
        EXPECT_EQ(engine.time().frameCount(), 2);
    }
}

}  // namespace
