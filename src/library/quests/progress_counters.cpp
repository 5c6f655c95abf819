/*
 * Applies an event's value to the saved record of an achievement or daily quest, then asks for a
 * banner if that step reached the threshold. The two counters differ in what a missing record
 * means: an achievement gets a new one, a daily quest is ignored.
 */
#include "library/quests/progress_counters.h"

#include "library/quests/quest_data_providers.h"
#include "library/quests/show_notification_command.h"

namespace library::quests {

void AchievementProgressCounter::IncrementValue(const TaskData& cfg, int value) {
    AchievementData* record = _achievementDataProvider.TryGetAchievement(cfg.Id);
    if (!record) record = &_achievementDataProvider.AddAchievement(cfg.Id, AchievementData());
    const int old = record->Value;
    const int threshold = cfg.Threshold(record->Stage);
    record->Value = cfg.TriggerData.Rewrite ? value : old + value;
    // Only the crossing notifies: with threshold 5, going from 4 to 7 shows a banner, from 7 to 8
    // does not. A rewriting task that drops below 5 can notify again.
    if (old < threshold && record->Value >= threshold)
        _notification.ShowNotification(NotificationType::Achievement, cfg, record->Stage);
}

void DailyQuestProgressCounter::IncrementValue(const TaskData& cfg, int value) {
    QuestData* quest = _dataProvider.TryGetDailyQuest(cfg.Id);
    if (!quest) return;
    const int old = quest->Progress;
    const int threshold = cfg.Threshold(0);
    quest->Progress = cfg.TriggerData.Rewrite ? value : old + value;
    if (old < threshold && quest->Progress >= threshold)
        _notification.ShowNotification(NotificationType::DailyQuest, cfg, 0);
}

}  // namespace library::quests
