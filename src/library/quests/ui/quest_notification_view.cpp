/*
 * Fills the banner with the icon, header and description of its kind, then plays it. Show
 * completes only when the animation has ended, and the notification queue waits for that before it
 * starts the next banner.
 */
#include "library/quests/ui/quest_notification_view.h"

#include "core/util/extensions.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics/text.h"

namespace library::quests {

void QuestNotificationView::OnLoad() {
    _description = Find<Text>("description");
    _animator = &GetNode().Get<Animator>();
    _header = Find<Text>("header");
    _dailyIcon = Find("dailyIcon");
    _achievementIcon = Find("achievementIcon");
}

Task<> QuestNotificationView::Show(NotificationType type, TaskData data, int stage) {
    const bool isAchievement = type == NotificationType::Achievement;
    _dailyIcon->SetActive(!isAchievement);
    _achievementIcon->SetActive(isAchievement);
    _header->SetTerm(isAchievement ? "quests.achievementUnlocked" : "quests.missionUnlocked");
    _description->SetText(data.FormatDescription(GetEngine().localization, stage));
    co_await SceneObjectExtensions::PlayAwaitable(_animator, "Appear");
    // Leaves the "Appear" state once it has played, without waiting for the new one.
    _animator->Play("Empty");
}

}  // namespace library::quests
