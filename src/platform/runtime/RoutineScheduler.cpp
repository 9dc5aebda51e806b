#include "platform/runtime/RoutineScheduler.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

#include <algorithm>

namespace platform {

namespace {

// std::push_heap keeps the largest element first; this puts the earliest due time first.
struct LaterDue {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

}  // namespace

bool RoutineHandle::IsRunning() const {
    return scheduler_ && scheduler_->IsRunning(*this);
}

RoutineScheduler::RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_)
        entry.root.Reset();
}

std::uint32_t RoutineScheduler::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    entries_.emplace_back();
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(RoutineOwner& owner, Routine routine, std::string name) {
    mainThread_.Require();
    if (!routine.valid() || routine.done()) return {};
    const std::uint32_t index = Acquire();
    Entry& entry = entries_[index];
    entry.owner = &owner;
    entry.name = std::move(name);
    entry.root = std::move(routine);
    entry.leaf = entry.root.handle();
    entry.stopRequested = false;
    ++running_;
    const RoutineHandle handle(this, index, entry.generation);
    entry.ownerSlot = owner.routines_.size();
    owner.routines_.push_back(handle);
    Run(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(const RoutineHandle& routine) const {
    if (routine.scheduler_ != this || routine.index_ >= entries_.size()) return false;
    const Entry& entry = entries_[routine.index_];
    return entry.generation == routine.generation_ && !entry.stopRequested &&
           (entry.state == State::Running || entry.state == State::Waiting);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    mainThread_.Require();
    if (!IsRunning(routine)) return;
    Entry& entry = entries_[routine.index_];
    if (entry.state == State::Running) {
        // Its body is on the call stack: it ends at its next wait.
        entry.stopRequested = true;
        return;
    }
    Finish(routine.index_);
}

void RoutineScheduler::StopAll(RoutineOwner& owner) {
    mainThread_.Require();
    const std::vector<RoutineHandle> routines = owner.routines_;
    for (const RoutineHandle& routine : routines)
        Stop(routine);
}

void RoutineScheduler::StopByName(RoutineOwner& owner, std::string_view name) {
    mainThread_.Require();
    const std::vector<RoutineHandle> routines = owner.routines_;
    for (const RoutineHandle& routine : routines) {
        if (IsRunning(routine) && entries_[routine.index_].name == name) Stop(routine);
    }
}

RoutineScheduler::Ticket RoutineScheduler::MakeTicket(std::uint32_t index) {
    return {index, ++entries_[index].serial, tick_};
}

bool RoutineScheduler::IsCurrent(const Ticket& ticket) const {
    const Entry& entry = entries_[ticket.index];
    return entry.state == State::Waiting && entry.serial == ticket.serial;
}

void RoutineScheduler::Resume(const Ticket& ticket) {
    if (IsCurrent(ticket)) Run(ticket.index);
}

void RoutineScheduler::Run(std::uint32_t index) {
    Entry& entry = entries_[index];
    entry.state = State::Running;
    for (;;) {
        const Routine::Handle leaf = entry.leaf;
        leaf.resume();
        if (entry.stopRequested) {
            Finish(index);
            return;
        }
        if (leaf.done()) {
            if (!entry.parents.empty()) {
                // The parent resumes now; its await rethrows whatever the nested routine threw.
                entry.leaf = entry.parents.back();
                entry.parents.pop_back();
                continue;
            }
            if (auto error = std::exchange(leaf.promise().exception, nullptr)) ReportFailure(entry, error);
            Finish(index);
            return;
        }
        if (Queue(index, leaf.promise().current)) {
            entry.state = State::Waiting;
            return;
        }
    }
}

bool RoutineScheduler::Queue(std::uint32_t index, const WaitInstruction& wait) {
    using Kind = WaitInstruction::Kind;
    Entry& entry = entries_[index];
    switch (wait.kind) {
        case Kind::NextFrame:
            nextFrame_.push_back(MakeTicket(index));
            return true;
        case Kind::Seconds:
            PushTimer(gameTimers_, time_.preciseTime() + std::max(0.0, double(wait.seconds)), index);
            return true;
        case Kind::RealSeconds:
            PushTimer(realTimers_, time_.preciseRealTime() + std::max(0.0, double(wait.seconds)), index);
            return true;
        case Kind::EndOfFrame:
            endOfFrame_.push_back(MakeTicket(index));
            return true;
        case Kind::FixedStep:
            fixedStep_.push_back(MakeTicket(index));
            return true;
        case Kind::Until:
            if (!wait.predicate) return false;
            predicates_.push_back(MakeTicket(index));
            return true;
        case Kind::Nested:
            entry.parents.push_back(entry.leaf);
            entry.leaf = Routine::Handle::from_address(wait.nested.address());
            return false;
        case Kind::Routine: {
            if (!IsRunning(wait.other)) return false;
            if (wait.other.index_ == index) {
                log_.Error("Routine '" + entry.name + "' waits for itself; it goes on at once");
                return false;
            }
            entries_[wait.other.index_].waiters.push_back(MakeTicket(index));
            return true;
        }
    }
    return false;
}

void RoutineScheduler::PushTimer(std::vector<TimedTicket>& heap, double due, std::uint32_t index) {
    heap.push_back({due, ++timerOrder_, MakeTicket(index)});
    std::push_heap(heap.begin(), heap.end(), LaterDue{});
}

void RoutineScheduler::RunTimers(std::vector<TimedTicket>& heap, double now, std::uint64_t before) {
    // Wait lengths are floats while time is kept in doubles; the tolerance keeps 0.1f seconds from
    // taking one frame more than 0.1 seconds of frames.
    constexpr double kTolerance = 1e-6;
    timerScratch_.clear();
    while (!heap.empty() && heap.front().due <= now + kTolerance) {
        const TimedTicket timer = heap.front();
        std::pop_heap(heap.begin(), heap.end(), LaterDue{});
        heap.pop_back();
        if (timer.ticket.tick >= before) {
            timerScratch_.push_back(timer);  // queued this frame: due next frame at the earliest
        } else {
            Resume(timer.ticket);
        }
    }
    for (const TimedTicket& timer : timerScratch_) {
        heap.push_back(timer);
        std::push_heap(heap.begin(), heap.end(), LaterDue{});
    }
}

void RoutineScheduler::RunList(std::vector<Ticket>& list, std::uint64_t before) {
    listScratch_.swap(list);
    for (const Ticket& ticket : listScratch_) {
        if (!IsCurrent(ticket)) continue;
        if (ticket.tick < before) {
            Run(ticket.index);
        } else {
            list.push_back(ticket);
        }
    }
    listScratch_.clear();
}

void RoutineScheduler::RunPredicates(std::uint64_t passTick) {
    predicateScratch_.swap(predicates_);
    for (const Ticket& ticket : predicateScratch_) {
        if (!IsCurrent(ticket)) continue;
        Entry& entry = entries_[ticket.index];
        bool holds = false;
        if (ticket.tick < passTick) {
            try {
                holds = entry.leaf.promise().current.predicate();
            } catch (...) {
                ReportFailure(entry, std::current_exception());
                Finish(ticket.index);
                continue;
            }
        }
        if (holds) {
            Run(ticket.index);
        } else {
            predicates_.push_back(ticket);
        }
    }
    predicateScratch_.clear();
}

void RoutineScheduler::RunEndedWaits() {
    for (size_t i = 0; i < ended_.size(); ++i) {
        const Ticket ticket = ended_[i];
        Resume(ticket);
    }
    ended_.clear();
}

void RoutineScheduler::RunDue() {
    const std::uint64_t passTick = ++tick_;
    RunList(nextFrame_, frameStartTick_);
    RunTimers(gameTimers_, time_.preciseTime(), frameStartTick_);
    RunTimers(realTimers_, time_.preciseRealTime(), frameStartTick_);
    RunPredicates(passTick);
    RunEndedWaits();
}

void RoutineScheduler::RunFixedStep() {
    RunList(fixedStep_, ++tick_);
}

void RoutineScheduler::RunEndOfFrame() {
    RunList(endOfFrame_, ++tick_);
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Entry& entry = entries_[index];
    entry.state = State::Finishing;
    // Destroying the root frame also destroys the nested frames it holds; their destructors may stop
    // or start other routines, which the Finishing state tolerates.
    entry.leaf = {};
    entry.parents.clear();
    entry.root.Reset();

    // The owner's last handle takes this one's place in its list.
    auto& owned = entry.owner->routines_;
    owned[entry.ownerSlot] = owned.back();
    entries_[owned[entry.ownerSlot].index_].ownerSlot = entry.ownerSlot;
    owned.pop_back();
    for (const Ticket& waiter : entry.waiters)
        ended_.push_back(waiter);
    entry.waiters.clear();

    entry.owner = nullptr;
    entry.name.clear();
    entry.stopRequested = false;
    ++entry.generation;
    ++entry.serial;
    entry.state = State::Free;
    free_.push_back(index);
    --running_;
}

void RoutineScheduler::ReportFailure(const Entry& entry, const std::exception_ptr& error) {
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {}
    const std::string owner = entry.owner ? entry.owner->routineOwnerName() : std::string("?");
    log_.Error("Routine '" + entry.name + "' on '" + owner + "' stopped by an error: " + reason);
}

}  // namespace platform
