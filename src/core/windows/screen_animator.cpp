/*
 * Drives several animators as one: `OnLoad` gathers them, and a trigger is set on all of them
 * before one shared wait and one event.
 */
#include "core/windows/screen_animator.h"

#include "engine/animation/animator.h"
#include "engine/assets/archive.h"

namespace core {

void ScreenAnimator::Describe(Archive& archive) {
    archive.Field("windowAnimators", animatorNames);
}

void ScreenAnimator::OnLoad() {
    if (auto* own = GetNode().TryGet<Animator>()) windowAnimators.push_back(own);
    for (const std::string& name : animatorNames) windowAnimators.push_back(Find<Animator>(name));
}

void ScreenAnimator::SkipShow() {
    for (Animator* animator : windowAnimators) animator->Play(ANIM_SHOW, 1);
}

Task<> ScreenAnimator::InnerSetTrigger(std::string triggerName, const Event<>* triggerEvent) {
    float longest = 0;
    for (Animator* animator : windowAnimators) {
        animator->SetTrigger(triggerName);
        // Clips of 0.3 and 0.5 seconds give a wait of 0.5; an animator without such a clip adds
        // nothing.
        longest = std::max(longest, animator->ClipLength(triggerName).value_or(0));
    }
    co_await tasks.DelayUnscaled(longest);
    (*triggerEvent)();
}

}  // namespace core
