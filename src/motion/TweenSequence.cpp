#include "motion/TweenSequence.h"

#include "motion/TweenExtensions.h"
#include "platform/toolkit/UITweener.h"

#include <algorithm>

using namespace platform;

void TweenSequence::OnCreate() {
    for (const Ref<UITweener>& tween : tweens) {
        UITweener* t = tween.get();
        if (!t) continue;
        const bool hasPlayNext = std::any_of(
            t->onFinished.begin(), t->onFinished.end(),
            [this](const Callback& c) { return c.target.get() == this && c.method == kPlayNext; });
        if (!hasPlayNext) t->onFinished.push_back(Callback::To(*this, kPlayNext));
    }
    if (playOnCreation) PlayNext();
}

void TweenSequence::PlayNext() {
    ++_currentTween;
    if (_currentTween >= static_cast<int>(tweens.size()) && loop) _currentTween = 0;
    if (_currentTween >= 0 && _currentTween < static_cast<int>(tweens.size()))
        TweenExtensions::PlayForward_FromBeginning(tweens[static_cast<std::size_t>(_currentTween)]);
}

void TweenSequence::Describe(TypeBuilder<TweenSequence>& type) {
    type.Field("tweens", &TweenSequence::tweens)
        .Field("playOnCreation", &TweenSequence::playOnCreation)
        .Field("loop", &TweenSequence::loop)
        .Method("PlayNext", &TweenSequence::PlayNext);
}
