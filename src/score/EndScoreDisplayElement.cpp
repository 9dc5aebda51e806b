/*
 * Shows a result row by playing its icon and star tweeners forward, and puts it away by playing
 * them in reverse.
 */
#include "score/EndScoreDisplayElement.h"

#include "platform/toolkit/TweenScale.h"

#include <algorithm>

using namespace platform;

void EndScoreDisplayElement::ResetTweens() {
    if (iconScaleTween) iconScaleTween->PlayReverse();
    for (std::size_t i = 0; i < std::min<std::size_t>(3, starTweens.size()); ++i)
        if (starTweens[i]) starTweens[i]->PlayReverse();
}

void EndScoreDisplayElement::Show(int stars) {
    if (iconScaleTween) iconScaleTween->PlayForward();
    // The smallest of the three limits wins: stars = 5 with three tweeners gives 3 and plays
    // indices 2, 1, 0, while zero or a negative count plays no star.
    const int shown = std::min({stars, 3, static_cast<int>(starTweens.size())});
    for (int i = shown - 1; i >= 0; --i)
        if (const Ref<TweenScale>& star = starTweens[static_cast<std::size_t>(i)]) star->PlayForward();
}

void EndScoreDisplayElement::Describe(TypeBuilder<EndScoreDisplayElement>& type) {
    type.Field("starTweens", &EndScoreDisplayElement::starTweens)
        .Field("iconScaleTween", &EndScoreDisplayElement::iconScaleTween)
        .Method("ResetTweens", &EndScoreDisplayElement::ResetTweens)
        .Method("Show", &EndScoreDisplayElement::Show);
}
