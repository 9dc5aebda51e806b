#pragma once

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/RoutineHandle.h"
#include "platform/runtime/RoutineOwner.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;
class Time;

// Runs the frame routines of one engine. Every routine belongs to an owner (a component); its first step runs
// inside Start, later steps run in the frame stage its wait belongs to:
//   next frame, game-time and real-time seconds, predicates: the routine stage after the frame's hooks;
//   end of frame: after rendering;   fixed step: after each fixed step.
// A wait never ends in the frame stage that queued it: next-frame and timed waits queued during a frame
// are served from the next frame on (so `Seconds(0)` gives up the frame), end-of-frame and fixed-step
// waits queued during their own pass by the next pass. Timed waits sit in two heaps ordered by due time, so
// routines that are not due cost nothing per frame.
class RoutineScheduler {
  public:
    RoutineScheduler(const Time& time, Log& log);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(RoutineOwner& owner, Routine routine, std::string name);
    void Stop(const RoutineHandle& routine);
    void StopAll(RoutineOwner& owner);
    void StopByName(RoutineOwner& owner, std::string_view name);
    bool IsRunning(const RoutineHandle& routine) const;
    std::size_t runningCount() const { return running_; }

    void BeginFrame() { frameStartTick_ = ++tick_; }
    void RunDue();
    void RunFixedStep();
    void RunEndOfFrame();

  private:
    enum class State : std::uint8_t { Free, Running, Waiting, Finishing };

    struct Ticket {
        std::uint32_t index = 0;
        std::uint32_t serial = 0;
        std::uint64_t tick = 0;  // when the wait was queued
    };

    struct Entry {
        // What every resume touches comes first.
        std::uint32_t generation = 1;
        std::uint32_t serial = 0;  // bumped whenever the entry queues a wait; stale tickets are skipped
        State state = State::Free;
        bool stopRequested = false;
        Routine::Handle leaf;                  // the innermost routine: the one to resume
        std::vector<Routine::Handle> parents;  // the routines awaiting it, outermost first
        RoutineOwner* owner = nullptr;
        std::size_t ownerSlot = 0;  // where its handle sits in the owner's list
        std::string name;
        Routine root;
        std::vector<Ticket> waiters;  // routines waiting for this one to end
    };

    struct TimedTicket {
        double due = 0.0;
        std::uint64_t order = 0;
        Ticket ticket;
    };

    std::uint32_t Acquire();
    Ticket MakeTicket(std::uint32_t index);
    bool IsCurrent(const Ticket& ticket) const;
    void Resume(const Ticket& ticket);
    void Run(std::uint32_t index);
    // Queues the wait; false when the routine goes on at once.
    bool Queue(std::uint32_t index, const WaitInstruction& wait);
    void PushTimer(std::vector<TimedTicket>& heap, double due, std::uint32_t index);
    void RunTimers(std::vector<TimedTicket>& heap, double now, std::uint64_t before);
    // Runs the waits of the list that were queued before `before`; keeps the later ones.
    void RunList(std::vector<Ticket>& list, std::uint64_t before);
    void RunPredicates(std::uint64_t passTick);
    void RunEndedWaits();
    void Finish(std::uint32_t index);
    void ReportFailure(const Entry& entry, const std::exception_ptr& error);

    const Time& time_;
    Log& log_;
    MainThread mainThread_;
    std::deque<Entry> entries_;  // a deque keeps entries in place while routines start routines
    std::vector<std::uint32_t> free_;
    std::size_t running_ = 0;

    std::uint64_t tick_ = 0;
    std::uint64_t frameStartTick_ = 0;
    std::uint64_t timerOrder_ = 0;

    std::vector<Ticket> nextFrame_, endOfFrame_, fixedStep_, predicates_, ended_;
    std::vector<Ticket> listScratch_, predicateScratch_;
    std::vector<TimedTicket> gameTimers_, realTimers_, timerScratch_;
};

}  // namespace platform
