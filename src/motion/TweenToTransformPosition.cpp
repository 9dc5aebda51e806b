#include "motion/TweenToTransformPosition.h"

#include "platform/scene/Transform.h"

using namespace platform;

void TweenToTransformPosition::Apply(TweenToTransformPosition& tween, State& state, float factor,
                                     bool isFinished) {
    TransformPose* target = state.Target();
    if (!target) return;
    TransformPose& start = state.Marker(tween, false, false);
    state.Own(tween).SetPosition(start.position() * (1.f - factor) + target->position() * factor);
    if (isFinished) state.EndRun(tween);
}
