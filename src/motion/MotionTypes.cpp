#include "motion/MotionTypes.h"

#include "motion/AdjustTweenPostionForAspectRatio.h"
#include "motion/AnimatorParameterSet.h"
#include "motion/ButtonRandomizer.h"
#include "motion/DelayButtonReinteraction.h"
#include "motion/DisableWhileInvisible.h"
#include "motion/DisableWhileTweening.h"
#include "motion/FadeController.h"
#include "motion/GamePanel.h"
#include "motion/ImageRandomizer.h"
#include "motion/ResetTrigger.h"
#include "motion/ScrollBack.h"
#include "motion/SetActive.h"
#include "motion/ShuffleChildren.h"
#include "motion/TimeScaler.h"
#include "motion/ToggleAlpha.h"
#include "motion/ToggleEnabled.h"
#include "motion/TweenAlpha_BX.h"
#include "motion/TweenGroup.h"
#include "motion/TweenGroupComponent.h"
#include "motion/TweenPosition_BX.h"
#include "motion/TweenScale_BX.h"
#include "motion/TweenSequence.h"
#include "motion/TweenSlider.h"
#include "motion/TweenSpriteFill.h"
#include "motion/TweenToPosition.h"
#include "motion/TweenToTransform.h"
#include "motion/TweenToTransformPosition.h"
#include "motion/TweenUtil.h"
#include "motion/UITweener_BX.h"
#include "motion/WireFrameCD.h"
#include "platform/scene/TypeRegistry.h"

void RegisterMotionTypes(platform::TypeRegistry& types) {
    using namespace Orvanne::Brelvox;
    types.Register<UITweener_BX>("UITweener_BX");
    types.Register<TweenAlpha_BX>("TweenAlpha_BX");
    types.Register<TweenPosition_BX>("TweenPosition_BX");
    types.Register<TweenScale_BX>("TweenScale_BX");
    types.Register<TweenToPosition>("TweenToPosition");
    types.Register<TweenToTransform>("TweenToTransform");
    types.Register<TweenToTransformPosition>("TweenToTransformPosition");
    types.Register<TweenSpriteFill>("TweenSpriteFill");
    types.Register<TweenSlider>("TweenSlider");

    types.RegisterStruct<TweenGroup>("TweenGroup");
    types.Register<TweenGroup::EventRemover>("TweenGroup.EventRemover");
    types.Register<TweenGroupComponent>("TweenGroupComponent");
    types.Register<TweenSequence>("TweenSequence");
    types.Register<TweenUtil>("TweenUtil");

    types.Register<FadeController>("FadeController");
    types.Register<ScrollBack>("ScrollBack");
    types.Register<ToggleAlpha>("ToggleAlpha");
    types.Register<ToggleEnabled>("ToggleEnabled");
    types.Register<DisableWhileInvisible>("DisableWhileInvisible");
    types.Register<DisableWhileTweening>("DisableWhileTweening");
    types.Register<DelayButtonReinteraction>("DelayButtonReinteraction");
    types.Register<AdjustTweenPostionForAspectRatio>("AdjustTweenPostionForAspectRatio");
    types.Register<ButtonRandomizer>("ButtonRandomizer");
    types.Register<ShuffleChildren>("ShuffleChildren");
    types.Register<SetActive>("SetActive");
    types.Register<TimeScaler>("TimeScaler");
    types.Register<AnimatorParameterSet>("AnimatorParameterSet");
    types.Register<ResetTrigger>("ResetTrigger");
    types.Register<WireFrameCD>("WireFrameCD");
    types.Register<ImageRandomizer>("ImageRandomizer");
    types.Register<GamePanel>("GamePanel");
}
