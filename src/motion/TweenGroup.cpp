#include "motion/TweenGroup.h"

#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/UITweener.h"

#include <algorithm>

using namespace platform;

std::vector<UITweener*> TweenGroup::Tweens(const SceneObject& target, int group) {
    std::vector<UITweener*> tweens = target.GetComponents<UITweener>();
    std::erase_if(tweens, [group](const UITweener* tween) { return tween->tweenGroup != group; });
    return tweens;
}

std::vector<UITweener*> TweenGroup::Tweens() const {
    std::vector<UITweener*> tweens;
    for (const Ref<SceneObject>& target : targets) {
        if (const SceneObject* object = target.get()) {
            for (UITweener* tween : Tweens(*object, group))
                tweens.push_back(tween);
        }
    }
    return tweens;
}

float TweenGroup::LongestTween() const {
    float longest = 0.f;
    for (const UITweener* tween : Tweens())
        longest = std::max(longest, tween->duration.value());
    return longest;
}

void TweenGroup::Start(const std::vector<UITweener*>& tweens) const {
    for (UITweener* tween : tweens) {
        switch (direction) {
            case TweenDirection::FORWARD:
                tween->PlayForward();
                break;
            case TweenDirection::REVERSE:
                tween->PlayReverse();
                break;
            case TweenDirection::FORWARD_FROM_BEGINNING:
                TweenExtensions::PlayForward_FromBeginning(*tween);
                break;
            case TweenDirection::REVERSE_FROM_BEGINNING:
                TweenExtensions::PlayReverse_FromBeginning(*tween);
                break;
        }
    }
}

void TweenGroup::Play() const {
    Start(Tweens());
}

void TweenGroup::Play(SceneObject& holder, std::vector<Callback>& events) const {
    const std::vector<UITweener*> tweens = Tweens();
    UITweener* longest = nullptr;
    for (UITweener* tween : tweens) {
        if (tween->duration > (longest ? longest->duration : 0.f)) longest = tween;
    }
    if (!longest) {
        InvokeAll(events);
    } else {
        auto& remover = holder.AddComponent<EventRemover>();
        events.push_back(Callback::To(remover, "RemoveEvents"));
        remover.tween = Ref<UITweener>(*longest);
        remover.events = events;
        longest->onFinished.insert(longest->onFinished.end(), events.begin(), events.end());
    }
    Start(tweens);
}

void TweenGroup::Sample(float factor) const {
    for (UITweener* tween : Tweens())
        tween->Sample(factor, false);
}

void TweenGroup::EventRemover::RemoveEvents() {
    if (UITweener* finished = tween.get()) {
        for (const Callback& event : events) {
            const auto found = std::find(finished->onFinished.begin(), finished->onFinished.end(), event);
            if (found != finished->onFinished.end()) finished->onFinished.erase(found);
        }
    }
    engine().scenes().Destroy(*this);
}

void TweenGroup::EventRemover::Describe(TypeBuilder<EventRemover>& type) {
    type.Field("tween", &EventRemover::tween)
        .Field("events", &EventRemover::events)
        .Method("RemoveEvents", &EventRemover::RemoveEvents);
}

void TweenGroup::Describe(StructBuilder<TweenGroup>& type) {
    type.Field("targets", &TweenGroup::targets)
        .Field("group", &TweenGroup::group)
        .Field("direction", &TweenGroup::direction);
}
