/*
 * Animates one score change as a chain of timed steps: number label, icon, bar with a colour
 * flash, then a star. UpdateScoreRoutine runs the chain and awaits UpdateStars at its end. Both
 * consult starAlreadyOn, which remembers the stars already lit, so that a star is celebrated once
 * until Reset clears it.
 */
#include "score/ScoreDisplayElement.h"

#include "motion/TweenExtensions.h"
#include "motion/TweenSlider.h"
#include "platform/toolkit/TweenAlpha.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"

using namespace platform;

namespace {

// A missing tweener counts as zero seconds, which lets the routine work out its waits without
// testing each reference again.
template <class T>
float DurationOf(const Ref<T>& tween) {
    return tween ? tween->duration : 0.f;
}

}  // namespace

void ScoreDisplayElement::OnStart() {
    if (UISlider* slider = mainSlider.get()) slider->SetValue(0.f);
    ResetTweens();
}

void ScoreDisplayElement::ResetTweens() {
    // Scale and alpha tweeners need separate loops, because a braced list of pointers must have a
    // single element type.
    for (const auto* tween : {&iconScaleTween, &scoreIconTween})
        if (*tween) (*tween)->PlayReverse();
    for (const auto* tween : {&upColorTween, &downColorTween, &starColorTween})
        if (*tween) (*tween)->PlayReverse();
}

// An index outside the array reads as "not on", so callers that need a valid star must check the
// range themselves.
bool ScoreDisplayElement::IsStarOn(int index) const {
    return index >= 0 && index < static_cast<int>(starAlreadyOn.size()) &&
           starAlreadyOn[static_cast<std::size_t>(index)];
}

void ScoreDisplayElement::Reset() {
    if (UISlider* slider = mainSlider.get()) slider->SetValue(0.f);
    ResetTweens();
    for (std::size_t i = 0; i < starAlreadyOn.size(); ++i) {
        // Stars vanish at once by having their scale set to zero, with no reverse animation.
        // Clearing the flag below lets the same star light up again.
        for (const auto* stars : {&starTweens, &starburstTweens})
            if (i < stars->size() && (*stars)[i])
                (*stars)[i]->transform().SetLocalScale(Vector3(0.f, 0.f, 0.f));
        starAlreadyOn[i] = false;
    }
    if (TweenSlider* bar = mainSliderTween.get()) {
        // The start value is zeroed before the rewind; otherwise the bar's beginning would still
        // be the level from which the last update set out.
        bar->from = 0.f;
        bar->ResetToBeginning();
    }
}

Routine ScoreDisplayElement::UpdateScoreRoutine(float newSliderLevel, int scoreNumber, int starLevel) {
    TweenSlider* bar = mainSliderTween.get();
    if (bar) {
        // The bar sets out from where it stands now, so successive updates join up. These two
        // values also decide further down whether there is any movement to show.
        bar->from = bar->value();
        bar->to = newSliderLevel;
    }
    // Zero or a negative number skips the label step and its wait, and the label keeps its former
    // text.
    if (scoreNumber > 0) {
        if (TextLabel* label = scoreNumberLabel.get()) {
            label->text = "+" + std::to_string(scoreNumber);
            if (TextLabel* shadow = scoreNumberShadowLabel.get()) shadow->text = label->text;
        }
        if (UIImage* icon = scoreNumberIcon.get()) icon->sprite = goodScoreSprite;
        TweenExtensions::PlayForward_FromBeginning(scoreIconTween);
        // The wait ends 0.2 seconds before the tweener does, so the steps overlap: a 0.5 second
        // tween is followed after 0.3 seconds.
        co_await Wait::Seconds(DurationOf(scoreIconTween) - 0.2f);
    }
    TweenExtensions::PlayForward_FromBeginning(iconScaleTween);
    co_await Wait::Seconds(DurationOf(iconScaleTween) - 0.2f);
    // An unchanged level skips the flash, the bar and their wait, but the star step below still
    // runs.
    if (bar && bar->from != bar->to) {
        TweenAlpha* flash = nullptr;
        // A level whose star is still off takes the star colour. With only star 1 lit, starLevel 2
        // checks index 1 and picks starColorTween; with star 2 lit as well, a scoreNumber of 10
        // picks the up colour and -5 the down colour.
        if (starLevel >= 1 && starLevel <= static_cast<int>(starAlreadyOn.size()) &&
            !IsStarOn(starLevel - 1)) {
            flash = starColorTween.get();
        } else {
            flash = scoreNumber > 0 ? upColorTween.get() : downColorTween.get();
        }
        if (flash) flash->PlayForward();
        TweenExtensions::PlayForward_FromBeginning(*bar);
        co_await Wait::Seconds(bar->duration - 0.1f);
    }
    co_await UpdateStars(scoreNumber > 0, starLevel);
}

Routine ScoreDisplayElement::UpdateStars(bool scoreUp, int newStarLevel) {
    const int i = newStarLevel - 1;
    // Lights only the star of this very level, so levels are expected to rise one at a time: from
    // none lit, level 3 would light index 2 alone. Level 4 gives i = 3, which is outside the
    // array, and is ignored.
    if (scoreUp && newStarLevel >= 1 && i < static_cast<int>(starAlreadyOn.size()) && !IsStarOn(i)) {
        const auto index = static_cast<std::size_t>(i);
        if (index < starTweens.size()) TweenExtensions::PlayForward_FromBeginning(starTweens[index]);
        if (index < starburstTweens.size())
            TweenExtensions::PlayForward_FromBeginning(starburstTweens[index]);
        // Set before the wait, so a call made during these 0.7 seconds already finds the star lit.
        starAlreadyOn[index] = true;
        co_await Wait::Seconds(0.7f);
    }
    co_await Wait::NextFrame();
}

void ScoreDisplayElement::Describe(TypeBuilder<ScoreDisplayElement>& type) {
    type.Field("mainSlider", &ScoreDisplayElement::mainSlider)
        .Field("mainSliderTween", &ScoreDisplayElement::mainSliderTween)
        .Field("starTweens", &ScoreDisplayElement::starTweens)
        .Field("starburstTweens", &ScoreDisplayElement::starburstTweens)
        .Field("iconScaleTween", &ScoreDisplayElement::iconScaleTween)
        .Field("scoreIconTween", &ScoreDisplayElement::scoreIconTween)
        .Field("scoreNumberLabel", &ScoreDisplayElement::scoreNumberLabel)
        .Field("scoreNumberShadowLabel", &ScoreDisplayElement::scoreNumberShadowLabel)
        .Field("scoreNumberIcon", &ScoreDisplayElement::scoreNumberIcon)
        .Field("goodScoreSprite", &ScoreDisplayElement::goodScoreSprite)
        .Field("badScoreSprite", &ScoreDisplayElement::badScoreSprite)
        .Field("upColorTween", &ScoreDisplayElement::upColorTween)
        .Field("downColorTween", &ScoreDisplayElement::downColorTween)
        .Field("starColorTween", &ScoreDisplayElement::starColorTween)
        .Method("ResetTweens", &ScoreDisplayElement::ResetTweens)
        .Method("Reset", &ScoreDisplayElement::Reset);
}
