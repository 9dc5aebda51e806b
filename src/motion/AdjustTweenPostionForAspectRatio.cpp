#include "motion/AdjustTweenPostionForAspectRatio.h"

#include "platform/runtime/Engine.h"
#include "platform/system/Screen.h"
#include "platform/toolkit/TweenPosition.h"

using namespace platform;

void AdjustTweenPostionForAspectRatio::OnCreate() {
    const float aspect = engine().Service<Screen>().aspect();
    TweenPosition* tween = GetComponent<TweenPosition>();
    if (!tween) return;
    const float y = aspect >= 1.7f ? ToPos_16x9 : (aspect >= 1.6f ? ToPos_16x10 : ToPos_4x3);
    tween->to = {0.f, y, 0.f};
}

void AdjustTweenPostionForAspectRatio::Describe(TypeBuilder<AdjustTweenPostionForAspectRatio>& type) {
    type.Field("ToPos_4x3", &AdjustTweenPostionForAspectRatio::ToPos_4x3)
        .Field("ToPos_16x9", &AdjustTweenPostionForAspectRatio::ToPos_16x9)
        .Field("ToPos_16x10", &AdjustTweenPostionForAspectRatio::ToPos_16x10);
}
