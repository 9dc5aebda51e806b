#include "motion/TweenGroupComponent.h"

void TweenGroupComponent::Describe(platform::TypeBuilder<TweenGroupComponent>& type) {
    type.Field("group", &TweenGroupComponent::group).Method("Play", &TweenGroupComponent::Play);
}
