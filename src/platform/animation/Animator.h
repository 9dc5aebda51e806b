#pragma once

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A small state machine for its object: named states that may drive properties over time, parameters
// (triggers, bools, floats, ints) and transitions between states on conditions of those parameters.
// It starts in `defaultState` and moves on at every frame while it is enabled, in game time: the state's
// tracks are applied, the events its time passed are called in time order, then the first transition
// that holds is taken. Leaving a state raises `stateExited` and tells the state's behaviours.
class Animator final : public Component {
  public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    Event<std::string_view> stateExited;

    // Goes to the state at once, from its start, unless it is playing that state already (so that a
    // caller may ask for it every frame); an unknown name is logged and ignored.
    void Play(std::string_view state);
    // Goes to the state from a fraction of its length, even when it is playing it already.
    void PlayFrom(std::string_view state, float normalizedTime);
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view state) const { return current_ == state; }
    // How much of the current state has played, in lengths (past 1 for a state that loops).
    float normalizedTime() const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { Set(name, value ? 1.f : 0.f); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInteger(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    bool GetBool(std::string_view name) const { return Get(name) != 0.f; }
    float GetFloat(std::string_view name) const { return Get(name); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
    bool HasParameter(std::string_view name) const;

    void OnCreate() override;
    void Update() override;

    static void Describe(TypeBuilder<Animator>& type);

  private:
    const AnimatorState* Find(std::string_view name) const;
    void Set(std::string_view name, float value);
    float Get(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    void TakeTransitions();
    void Enter(const AnimatorState& state, float normalizedTime);
    void Leave();
    void Apply(const AnimatorState& state);
    // Calls the events of the current state whose time lies in (from, to], and at `from` itself right
    // after the state was entered; stops when an event leaves the state.
    void CallEvents(const AnimatorState& state, float from, float to);

    std::map<std::string, float, std::less<>> values_;
    std::string current_;
    float time_ = 0.f;
    // Counts the entries into states, so that an event that changes the state stops the others.
    unsigned entries_ = 0;
    bool justEntered_ = false;
};

}  // namespace platform
