#pragma once

#include "platform/animation/TweenClock.h"
#include "platform/animation/TweenCore.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What the driver asks of the lane of one kind of tweener.
class TweenLaneBase {
  public:
    virtual ~TweenLaneBase() = default;
    // One update of every tweener that was running when the walk began, in the order they joined.
    virtual void Run(const TweenClock& clock) = 0;
    // Closes the gaps that tweeners which left have made, keeping the order.
    virtual void Compact() = 0;
    virtual std::size_t size() const = 0;
};

// The running tweeners of one kind, in packed records: the factor arithmetic (TweenCore) and the
// kind's own fields (Kind::State), side by side, walked by one loop that calls the kind's update
// directly. A tweener lends its records while it runs and takes them back when it stops. Records sit in
// blocks that never move, so that a tweener joining during the walk (from a finished callback) moves
// no one; it is run from the next frame on.
template <class Kind>
class TweenLane final : public TweenLaneBase {
  public:
    using State = typename Kind::State;

    void Join(Kind& tweener) {
        const std::size_t slot = count_++;
        if (slot == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Block>());
        Block& block = BlockOf(slot);
        const std::size_t i = slot % kBlock;
        block.cores[i] = std::move(tweener.core());
        block.states[i] = tweener.state();
        Lend(block, i, tweener, slot);
        ++live_;
    }

    // The state is copied back, not moved: the kind's update may still be reading it when its tweener
    // stops itself.
    void Leave(Kind& tweener) {
        const auto slot = static_cast<std::size_t>(tweener.driverSlot);
        Block& block = BlockOf(slot);
        const std::size_t i = slot % kBlock;
        tweener.ownCore() = std::move(block.cores[i]);
        tweener.ownState() = block.states[i];
        tweener.UseOwnCore();
        tweener.UseOwnState();
        tweener.driverSlot = -1;
        block.owners[i] = nullptr;
        --live_;
    }

    void Run(const TweenClock& clock) override {
        const std::size_t count = count_;
        for (std::size_t first = 0, b = 0; first < count; first += kBlock, ++b) {
            Block& block = *blocks_[b];
            const std::size_t end = std::min(kBlock, count - first);
            for (std::size_t i = 0; i < end; ++i) {
                Kind* owner = block.owners[i];
                if (!owner) continue;
                TweenCore& core = block.cores[i];
                const float delta = core.ignoreTimeScale ? clock.realDelta : clock.delta;
                const float time = core.ignoreTimeScale ? clock.realTime : clock.time;
                float sample;
                if (core.PlainStep(delta, time, sample)) [[likely]] {
                    Kind::Apply(*owner, block.states[i], sample, false);
                    continue;
                }
                const TweenCore::Step step = core.Advance(delta, time);
                if (step == TweenCore::Step::Sample) {
                    Kind::Apply(*owner, block.states[i], core.Shape(core.mFactor), false);
                } else if (step == TweenCore::Step::Finish) {
                    owner->Finish();
                }
            }
        }
    }

    void Compact() override {
        if (live_ == count_) return;
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < count_; ++slot) {
            Block& from = BlockOf(slot);
            const std::size_t i = slot % kBlock;
            Kind* owner = from.owners[i];
            if (!owner) continue;
            if (kept != slot) {
                Block& to = BlockOf(kept);
                const std::size_t k = kept % kBlock;
                to.cores[k] = std::move(from.cores[i]);
                to.states[k] = std::move(from.states[i]);
                from.owners[i] = nullptr;
                Lend(to, k, *owner, kept);
            }
            ++kept;
        }
        count_ = kept;
    }

    std::size_t size() const override { return live_; }

  private:
    static constexpr std::size_t kBlock = 128;

    // Each field of the records in an array of its own, so that the walk streams through memory.
    struct Block {
        TweenCore cores[kBlock];
        State states[kBlock];
        Kind* owners[kBlock] = {};
    };

    Block& BlockOf(std::size_t slot) { return *blocks_[slot / kBlock]; }

    static void Lend(Block& block, std::size_t i, Kind& tweener, std::size_t slot) {
        block.owners[i] = &tweener;
        tweener.UseCore(block.cores[i]);
        tweener.UseState(block.states[i]);
        tweener.driverSlot = static_cast<int>(slot);
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t count_ = 0;
    std::size_t live_ = 0;
};

}  // namespace platform
