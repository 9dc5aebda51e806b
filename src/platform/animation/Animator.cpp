#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorStateListener.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

void SetAxis(Vector3& v, char axis, float value) {
    if (axis == 'x') v.x = value;
    if (axis == 'y') v.y = value;
    if (axis == 'z') v.z = value;
}

void ApplyProperty(SceneObject& target, std::string_view property, float value) {
    Transform& t = target.transform();
    const char axis = property.size() > 2 && property[property.size() - 2] == '.' ? property.back() : '\0';
    const std::string_view name = axis ? property.substr(0, property.size() - 2) : property;
    if (name == "localPosition") {
        Vector3 p = t.localPosition();
        SetAxis(p, axis, value);
        t.SetLocalPosition(p);
    } else if (name == "localScale") {
        Vector3 s = t.localScale();
        SetAxis(s, axis, value);
        t.SetLocalScale(s);
    } else if (name == "localEulerAngles") {
        Vector3 e = t.localEulerAngles();
        SetAxis(e, axis, value);
        t.SetLocalEulerAngles(e);
    } else if (name == "active") {
        target.SetActive(value > 0.5f);
    } else if (name == "alpha") {
        const Argument alpha{value};
        target.SendMessage("SetAlpha", std::span<const Argument>(&alpha, 1));
    }
}

}  // namespace

const AnimatorState* Animator::Find(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == name) return true;
    }
    return false;
}

void Animator::Set(std::string_view name, float value) {
    if (!HasParameter(name)) {
        engine().log().Warning("Animator on '" + this->name() + "' has no parameter '" + std::string(name) +
                               "'");
        return;
    }
    values_.insert_or_assign(std::string(name), value);
}

float Animator::Get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0.f : found->second;
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, 1.f);
}

void Animator::ResetTrigger(std::string_view name) {
    if (HasParameter(name)) values_.insert_or_assign(std::string(name), 0.f);
}

float Animator::normalizedTime() const {
    const AnimatorState* state = Find(current_);
    return state && state->length > 0.f ? time_ / state->length : 0.f;
}

void Animator::Play(std::string_view name) {
    if (!current_.empty() && current_ == name && Find(name)) return;
    PlayFrom(name, 0.f);
}

void Animator::PlayFrom(std::string_view name, float normalizedTime) {
    const AnimatorState* state = Find(name);
    if (!state) {
        engine().log().Warning("Animator on '" + this->name() + "' has no state '" + std::string(name) + "'");
        return;
    }
    if (!current_.empty()) Leave();
    Enter(*state, normalizedTime);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    current_ = state.name;
    time_ = normalizedTime * state.length;
    ++entries_;
    justEntered_ = true;
    Apply(state);
}

void Animator::Leave() {
    const std::string left = current_;
    const AnimatorState* state = Find(left);
    stateExited(left);
    if (!state) return;
    const std::vector<Ref<Component>> behaviours = state->behaviours;
    for (const Ref<Component>& behaviour : behaviours) {
        if (auto* listener = dynamic_cast<AnimatorStateListener*>(behaviour.get()))
            listener->OnStateExit(*this, left);
    }
}

void Animator::Apply(const AnimatorState& state) {
    float at = time_;
    if (state.loop && state.length > 0.f) at = std::fmod(time_, state.length);
    for (const AnimatedProperty& property : state.properties) {
        SceneObject* target = &sceneObject();
        if (!property.path.empty()) {
            Transform* found = transform().Find(property.path);
            target = found ? &found->sceneObject() : nullptr;
        }
        if (target) ApplyProperty(*target, property.property, property.curve.Evaluate(at));
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = Get(condition.parameter);
    switch (condition.mode) {
        case AnimatorCondition::Mode::If:
            return value != 0.f;
        case AnimatorCondition::Mode::IfNot:
            return value == 0.f;
        case AnimatorCondition::Mode::Greater:
            return value > condition.threshold;
        case AnimatorCondition::Mode::Less:
            return value < condition.threshold;
        case AnimatorCondition::Mode::Equals:
            return value == condition.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

void Animator::TakeTransitions() {
    for (const AnimatorTransition& transition : transitions) {
        if (!transition.from.empty() && transition.from != current_) continue;
        if (transition.to == current_ && transition.from.empty()) continue;
        if (transition.hasExitTime && normalizedTime() < transition.exitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& condition : transition.conditions)
            holds = holds && Holds(condition);
        if (!holds) continue;
        // A trigger is used up by the transition it fires.
        for (const AnimatorCondition& condition : transition.conditions) {
            for (const AnimatorParameter& parameter : parameters) {
                if (parameter.name == condition.parameter &&
                    parameter.type == AnimatorParameter::Type::Trigger) {
                    values_.insert_or_assign(parameter.name, 0.f);
                }
            }
        }
        Play(transition.to);
        return;
    }
}

void Animator::OnCreate() {
    for (const AnimatorParameter& parameter : parameters)
        values_.insert_or_assign(parameter.name, parameter.defaultValue);
    if (const AnimatorState* start = Find(defaultState)) {
        Enter(*start, 0.f);
    } else if (!states.empty() && defaultState.empty()) {
        Enter(states.front(), 0.f);
    }
}

void Animator::CallEvents(const AnimatorState& state, float from, float to) {
    const bool fromIncluded = std::exchange(justEntered_, false);
    if (state.events.empty() || to < from) return;
    // Event times are within one round; a looping state passes each of them once per round.
    const bool loops = state.loop && state.length > 0.f;
    const float round = loops ? state.length : 0.f;
    const float firstRound = loops ? std::floor(from / round) : 0.f;
    const float lastRound = loops ? std::floor(to / round) : 0.f;
    struct Due {
        float at;
        Callback call;
    };
    std::vector<Due> due;
    for (float r = firstRound; r <= lastRound; ++r) {
        for (const AnimationEvent& event : state.events) {
            const float at = r * round + event.time;
            if ((at > from || (fromIncluded && at == from)) && at <= to) due.push_back({at, event.call});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const unsigned entry = entries_;
    for (const Due& event : due) {
        event.call.Invoke();
        if (entries_ != entry) return;
    }
}

void Animator::Update() {
    const AnimatorState* state = Find(current_);
    if (!state) return;
    const float from = time_;
    time_ += engine().time().deltaTime() * state->speed;
    if (!state->loop && state->length > 0.f && time_ > state->length) time_ = state->length;
    Apply(*state);
    const unsigned entry = entries_;
    CallEvents(*state, from, time_);
    // An event may have changed the states or played another one.
    if (entries_ == entry && Find(current_)) TakeTransitions();
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("states", &Animator::states)
        .Field("parameters", &Animator::parameters)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Method("Play", &Animator::Play)
        .Method("PlayFrom", &Animator::PlayFrom)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetInteger", &Animator::SetInteger);
}

}  // namespace platform
