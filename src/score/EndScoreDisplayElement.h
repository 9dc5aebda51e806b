#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class TweenScale;
}

// One result row of the end scene: an icon and up to three stars.
//
// Scene data: `starTweens` (3 scale tweeners, star 1 first), `iconScaleTween`.
class EndScoreDisplayElement final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::TweenScale>> starTweens;
    platform::Ref<platform::TweenScale> iconScaleTween;

    void OnStart() override { ResetTweens(); }

    void ResetTweens();
    // Pops the icon and stars 1 to `stars` (at most 3), all in this frame.
    void Show(int stars);

    static void Describe(platform::TypeBuilder<EndScoreDisplayElement>& type);
};
