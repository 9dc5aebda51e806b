#include "motion/TweenToTransform.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"

using namespace platform;

void TweenToTransform::Apply(TweenToTransform& tween, State& state, float factor, bool isFinished) {
    TransformPose* target = state.Target();
    if (!target) return;
    TransformPose& own = state.Own(tween);
    TransformPose& start = state.Marker(tween, true, !state.ignoreScale);
    const Vector3 scale =
        state.ignoreScale ? own.localScale : start.localScale * (1.f - factor) + target->localScale * factor;
    own.SetPose(start.position() * (1.f - factor) + target->position() * factor,
                Quaternion::SlerpDirection(start.rotation(), target->rotation(), Mathf::Clamp01(factor)),
                scale);
    if (isFinished) state.EndRun(tween);
}

void TweenToTransform::Describe(TypeBuilder<TweenToTransform>& type) {
    DescribeTarget(type);
    type.Field("ignoreScale", &TweenToTransform::ignoreScale);
}
