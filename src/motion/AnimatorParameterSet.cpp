#include "motion/AnimatorParameterSet.h"

#include "platform/animation/Animator.h"

using namespace platform;

void AnimatorParameterSet::OnActivate() {
    if (!animator) animator = Ref<Animator>(GetComponent<Animator>());
}

void AnimatorParameterSet::SetTrigger() {
    if (Animator* a = animator.get()) a->SetTrigger(_trigger);
}

void AnimatorParameterSet::SetBool() {
    if (Animator* a = animator.get()) a->SetBool(_bool, _bool_value);
}

void AnimatorParameterSet::SetFloat() {
    if (Animator* a = animator.get()) a->SetFloat(_float, _float_value);
}

void AnimatorParameterSet::SetInt() {
    if (Animator* a = animator.get()) a->SetInteger(_int, _int_value);
}

void AnimatorParameterSet::Describe(TypeBuilder<AnimatorParameterSet>& type) {
    type.Field("animator", &AnimatorParameterSet::animator)
        .Field("_trigger", &AnimatorParameterSet::_trigger)
        .Field("_bool", &AnimatorParameterSet::_bool)
        .Field("_float", &AnimatorParameterSet::_float)
        .Field("_int", &AnimatorParameterSet::_int)
        .Field("_bool_value", &AnimatorParameterSet::_bool_value)
        .Field("_float_value", &AnimatorParameterSet::_float_value)
        .Field("_int_value", &AnimatorParameterSet::_int_value)
        .Method("SetTrigger", &AnimatorParameterSet::SetTrigger)
        .Method("SetBool", &AnimatorParameterSet::SetBool)
        .Method("SetFloat", &AnimatorParameterSet::SetFloat)
        .Method("SetInt", &AnimatorParameterSet::SetInt);
}
