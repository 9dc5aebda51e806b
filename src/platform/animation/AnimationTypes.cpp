#include "platform/animation/AnimationTypes.h"

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.RegisterStruct<Keyframe>("Keyframe");
    types.RegisterStruct<AnimationCurve>("AnimationCurve");
    types.RegisterStruct<AnimatorParameter>("AnimatorParameter");
    types.RegisterStruct<AnimatorCondition>("AnimatorCondition");
    types.RegisterStruct<AnimatorTransition>("AnimatorTransition");
    types.RegisterStruct<AnimatedProperty>("AnimatedProperty");
    types.RegisterStruct<AnimationEvent>("AnimationEvent");
    types.RegisterStruct<AnimatorState>("AnimatorState");
    types.Register<Animator>("Animator");
}

}  // namespace platform
