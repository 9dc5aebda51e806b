#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class TextLabel;
class TweenPosition;
}  // namespace platform

// A simple sliding panel with three labelled scores.
//
// Scene data: `opScore`, `labScore`, `carpScore`, `engiScore`, `genScore`, `positionTween`.
class TempGameOverPanel final : public platform::Component {
  public:
    platform::Ref<platform::TextLabel> opScore;
    platform::Ref<platform::TextLabel> labScore;
    platform::Ref<platform::TextLabel> carpScore;
    platform::Ref<platform::TextLabel> engiScore;
    platform::Ref<platform::TextLabel> genScore;
    platform::Ref<platform::TweenPosition> positionTween;

    void OnStart() override;

    // Shows the bridge-road, pipe and road scores; the foundation and truss scores are not shown.
    void Show(int bridgeRoadScore, int foundationScore, int pipeScore, int roadScore, int trussScore);

    static void Describe(platform::TypeBuilder<TempGameOverPanel>& type);
};
