#include "motion/ResetTrigger.h"

#include "platform/animation/Animator.h"

void ResetTrigger::OnStateExit(platform::Animator& animator, std::string_view) {
    for (const std::string& trigger : triggers)
        animator.ResetTrigger(trigger);
}

void ResetTrigger::Describe(platform::TypeBuilder<ResetTrigger>& type) {
    type.Field("triggers", &ResetTrigger::triggers);
}
