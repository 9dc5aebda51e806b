#pragma once

#include "platform/assets/Asset.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <array>
#include <vector>

namespace platform {
class Sprite;
class TextLabel;
class TweenAlpha;
class TweenScale;
class UIImage;
class UISlider;
}  // namespace platform

class TweenSlider;

// A self-contained score widget: a bar that fills to a new level with a colour flash, a "+N" label with
// a good or bad icon, and three stars that light up one level at a time.
//
// Scene data: `mainSlider`, `mainSliderTween`, `starTweens` and `starburstTweens` (3 each),
// `iconScaleTween`, `scoreIconTween`, `scoreNumberLabel`, `scoreNumberShadowLabel`, `scoreNumberIcon`,
// `goodScoreSprite`, `badScoreSprite`, `upColorTween`, `downColorTween`, `starColorTween`.
class ScoreDisplayElement final : public platform::Component {
  public:
    platform::Ref<platform::UISlider> mainSlider;
    platform::Ref<TweenSlider> mainSliderTween;
    std::vector<platform::Ref<platform::TweenScale>> starTweens;
    std::vector<platform::Ref<platform::TweenScale>> starburstTweens;
    std::array<bool, 3> starAlreadyOn{};
    platform::Ref<platform::TweenScale> iconScaleTween;
    platform::Ref<platform::TweenScale> scoreIconTween;
    platform::Ref<platform::TextLabel> scoreNumberLabel;
    platform::Ref<platform::TextLabel> scoreNumberShadowLabel;
    platform::Ref<platform::UIImage> scoreNumberIcon;
    platform::AssetPtr<platform::Sprite> goodScoreSprite;
    platform::AssetPtr<platform::Sprite> badScoreSprite;
    platform::Ref<platform::TweenAlpha> upColorTween;
    platform::Ref<platform::TweenAlpha> downColorTween;
    platform::Ref<platform::TweenAlpha> starColorTween;

    void OnStart() override;

    void ResetTweens();
    void Reset();
    platform::Routine UpdateScoreRoutine(float newSliderLevel, int scoreNumber, int starLevel);

    static void Describe(platform::TypeBuilder<ScoreDisplayElement>& type);

  private:
    platform::Routine UpdateStars(bool scoreUp, int newStarLevel);
    bool IsStarOn(int index) const;
};
