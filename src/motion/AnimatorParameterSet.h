#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class Animator;
}

// Sets one parameter of each kind on an animator (its own object's unless scene data names one) to a
// value stored in scene data, from controls bound there.
class AnimatorParameterSet final : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    std::string _trigger;
    std::string _bool;
    std::string _float;
    std::string _int;
    bool _bool_value = false;
    float _float_value = 0.f;
    int _int_value = 0;

    void SetTrigger();
    void SetBool();
    void SetFloat();
    void SetInt();

    void OnActivate() override;

    static void Describe(platform::TypeBuilder<AnimatorParameterSet>& type);
};
