#pragma once

#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

// The one way a layer calls into a layer above it, which it must not include: the lower layer declares
// an interface (the service client's ShellCalls, the score panel's GameFlowFlags, ...) and asks for it
// at each call; an object of a higher layer answers it, a component for as long as it lives, or an
// object handed over for the rest of the run, or an object outside the scenes until it withdraws. While
// nobody answers, the lower layer does without. A later answer replaces an earlier one. An engine service:
// engine.Service<UpwardCalls>().
class UpwardCalls {
  public:
    // `answer` (`owner` itself, or a part of it) answers I until `owner` is destroyed.
    template <class I>
    void Answer(Component& owner, I& answer) {
        entries_[std::type_index(typeid(I))] = Entry{Ref<Component>(owner), &answer, nullptr, false};
    }
    // `answer` answers I for the rest of the run.
    template <class I>
    void Answer(std::unique_ptr<I> answer) {
        I* raw = answer.get();
        entries_[std::type_index(typeid(I))] =
            Entry{{}, raw, std::shared_ptr<void>(std::move(answer)), false};
    }
    // `answer`, an object outside the scenes (a console session), answers I until it withdraws.
    template <class I>
    void AnswerUntilWithdrawn(I& answer) {
        entries_[std::type_index(typeid(I))] = Entry{{}, &answer, nullptr, true};
    }
    // Nobody answers I from now on.
    template <class I>
    void Withdraw() {
        entries_.erase(std::type_index(typeid(I)));
    }
    // Whoever answers I in `engine` now; none when nobody does.
    template <class I>
    static I* To(Engine& engine) {
        return engine.Service<UpwardCalls>().Find<I>();
    }
    template <class I>
    I* Find() const {
        const auto entry = entries_.find(std::type_index(typeid(I)));
        if (entry == entries_.end() || !entry->second.Live()) return nullptr;
        return static_cast<I*>(entry->second.answer);
    }

  private:
    struct Entry {
        Ref<Component> owner;
        void* answer = nullptr;
        std::shared_ptr<void> kept;  // an answer handed over; no owner then
        bool untilWithdrawn = false;

        bool Live() const { return untilWithdrawn || kept || owner; }
    };
    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace platform
