#pragma once

#include "motion/TweenGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// A tween group on a scene object, so that a control bound in scene data can play it.
class TweenGroupComponent final : public platform::Component {
  public:
    TweenGroup group;

    void Play() { group.Play(); }

    static void Describe(platform::TypeBuilder<TweenGroupComponent>& type);
};
