/*
 * Shows and hides a quest window by switching its root node and playing an animation, both found
 * by OnLoad. Closing switches the root off only after the animation has ended, so the window stays
 * visible meanwhile; Hide starts this without waiting.
 */
#include "library/quests/ui/base_window.h"

#include "core/profile/profile_records.h"
#include "core/util/extensions.h"
#include "engine/animation/animator.h"
#include "library/quests/quest_config.h"

namespace library::quests {

std::string RewardIconOf(const RewardData& reward) {
    return reward.Type == Currencies::KEYS ? "icons/key" : "icons/coin";
}

void BaseWindow::OnLoad() {
    root = Find("root");
    animator = &root->Get<Animator>();
}

void BaseWindow::Show() {
    root->SetActive(true);
    GetNode().SetAsLastSibling();
    tasks.Run(SceneObjectExtensions::PlayAwaitable(animator, Appear));
}

void BaseWindow::Hide() {
    tasks.Run(HideAwaitable());
}

Task<> BaseWindow::HideAwaitable() {
    co_await SceneObjectExtensions::PlayAwaitable(animator, Disappear);
    root->SetActive(false);
}

}  // namespace library::quests
