#include "shell/ui/BX_Darkener.h"

#include "motion/TweenAlpha_BX.h"

namespace Orvanne::Brelvox::UI {

void BX_Darkener::Darken() {
    if (TweenAlpha_BX* fade = tween.get()) fade->PlayForward();
}

void BX_Darkener::UnDarken() {
    if (TweenAlpha_BX* fade = tween.get()) fade->PlayReverse();
}

void BX_Darkener::Describe(platform::TypeBuilder<BX_Darkener>& type) {
    type.Field("tween", &BX_Darkener::tween)
        .Method("Darken", &BX_Darkener::Darken)
        .Method("UnDarken", &BX_Darkener::UnDarken);
}

}  // namespace Orvanne::Brelvox::UI
