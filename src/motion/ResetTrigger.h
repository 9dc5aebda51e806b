#pragma once

#include "platform/animation/AnimatorStateListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

// Attached to an animator state in scene data (the state's `behaviours`): when the animator leaves
// that state, every trigger named in `triggers` is reset, so a trigger set meanwhile is not carried on.
class ResetTrigger final : public platform::Component, public platform::AnimatorStateListener {
  public:
    std::vector<std::string> triggers;

    void OnStateExit(platform::Animator& animator, std::string_view state) override;

    static void Describe(platform::TypeBuilder<ResetTrigger>& type);
};
