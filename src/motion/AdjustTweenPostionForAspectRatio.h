#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Sets where its object's toolkit position tweener moves to, (0, y, 0), by the screen's shape when it is
// created: `ToPos_16x9` from an aspect ratio of 1.7, `ToPos_16x10` from 1.6, `ToPos_4x3` below.
class AdjustTweenPostionForAspectRatio final : public platform::Component {
  public:
    float ToPos_4x3 = 0.f;
    float ToPos_16x9 = 0.f;
    float ToPos_16x10 = 0.f;

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<AdjustTweenPostionForAspectRatio>& type);
};
