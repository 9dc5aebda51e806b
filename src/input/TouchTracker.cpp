#include "input/TouchTracker.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/touch/TouchInput.h"

using namespace platform;

namespace {

float GameTime(Engine& engine) {
    return engine.time().time();
}

}  // namespace

std::map<int, TouchInfo> TouchTracker::TrackEveryTouch(Engine& engine) {
    std::map<int, TouchInfo> tracked;
    for (const Touch& touch : engine.Service<TouchInput>().touches())
        tracked.insert_or_assign(touch.fingerId, TouchInfo(touch, GameTime(engine)));
    return tracked;
}

void TouchTracker::CheckInstance(Engine& engine) {
    Statics& statics = engine.Statics<Statics>();
    if (statics.instance) return;
    statics.setup = true;
    SceneObject& object = engine.scenes().CreateObject("TouchTracker");
    TouchTracker& tracker = object.AddComponent<TouchTracker>();
    engine.scenes().SurviveSceneChange(object);
    statics.instance = Ref<TouchTracker>(tracker);
    statics.currentTouches = TrackEveryTouch(engine);
}

void TouchTracker::OnStart() {
    Statics& statics = engine().Statics<Statics>();
    if (statics.setup) {
        if (statics.instance.get() != this) engine().scenes().Destroy(*this);
        return;
    }
    statics.setup = true;
    engine().scenes().SurviveSceneChange(sceneObject());
    statics.instance = Ref<TouchTracker>(*this);
    statics.currentTouches = TrackEveryTouch(engine());
}

void TouchTracker::Update() {
    Statics& statics = engine().Statics<Statics>();
    if (statics.instance.get() != this || !statics.currentTouches) return;
    std::map<int, TouchInfo>& tracked = *statics.currentTouches;
    // The ended fingers are gathered first and dropped afterwards, so the map is not changed while walked.
    std::vector<int> ended;
    for (const auto& [finger, info] : tracked) {
        if (info.touch && info.touch->phase == TouchPhase::Ended) ended.push_back(finger);
    }
    for (const int finger : ended)
        tracked.erase(finger);
    const float now = GameTime(engine());
    for (const Touch& touch : engine().Service<TouchInput>().touches()) {
        auto found = tracked.find(touch.fingerId);
        if (found != tracked.end()) {
            found->second.Update(touch, now);
        } else {
            tracked.insert_or_assign(touch.fingerId, TouchInfo(touch, now));
        }
    }
}

void TouchTracker::OnDestroy() {
    Statics& statics = engine().Statics<Statics>();
    if (statics.instance.get() != this) return;
    statics.setup = false;
    statics.instance.reset();
    statics.currentTouches.reset();
}

bool TouchTracker::HasTouches(Engine& engine, int minAmount) {
    return engine.Service<TouchInput>().touchCount() >= minAmount;
}

const TouchInfo* TouchTracker::GetTouchByIndex(Engine& engine, int index) {
    CheckInstance(engine);
    const TouchInput& input = engine.Service<TouchInput>();
    if (index < 0 || index >= input.touchCount()) return nullptr;
    return GetTouchByID(engine, input.GetTouch(index).fingerId);
}

const TouchInfo* TouchTracker::GetTouchByID(Engine& engine, int id) {
    CheckInstance(engine);
    const auto& tracked = engine.Statics<Statics>().currentTouches;
    if (!tracked) return nullptr;
    const auto found = tracked->find(id);
    return found == tracked->end() ? nullptr : &found->second;
}

float TouchTracker::GetTouchDistance(Vector2 one, Vector2 two) {
    return Vector2::Distance(one, two);
}

std::optional<std::pair<Vector2, Vector2>> TouchTracker::Pair(Engine& engine, int one, int two, bool id) {
    if (!engine.Statics<Statics>().instance) return std::nullopt;
    if (id) {
        const auto& tracked = engine.Statics<Statics>().currentTouches;
        if (!tracked) return std::nullopt;
        const auto a = tracked->find(one);
        const auto b = tracked->find(two);
        if (a == tracked->end() || b == tracked->end()) return std::nullopt;
        return std::pair{a->second.position(), b->second.position()};
    }
    const TouchInput& input = engine.Service<TouchInput>();
    if (one < 0 || two < 0 || one >= input.touchCount() || two >= input.touchCount()) return std::nullopt;
    return std::pair{input.GetTouch(one).position, input.GetTouch(two).position};
}

float TouchTracker::GetTouchDistance(Engine& engine, int one, int two, bool id) {
    const auto pair = Pair(engine, one, two, id);
    return pair ? GetTouchDistance(pair->first, pair->second) : 0.f;
}

Vector2 TouchTracker::GetTouchCenter(const std::vector<Vector2>& touches) {
    if (touches.empty()) return {};
    Vector2 sum;
    for (const Vector2& p : touches)
        sum += p;
    return sum / static_cast<float>(touches.size());
}

Vector2 TouchTracker::GetTouchCenter(Engine& engine, int one, int two, bool id) {
    const auto pair = Pair(engine, one, two, id);
    return pair ? (pair->first + pair->second) * 0.5f : Vector2{};
}
