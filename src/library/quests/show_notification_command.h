#pragma once

#include <deque>
#include <vector>

#include "engine/async/task_scope.h"
#include "library/quests/quest_config.h"

namespace library::quests {

class QuestNotificationView;

enum class NotificationType { Achievement = 0, DailyQuest = 1 };

struct NotificationData {
    const TaskData* Data = nullptr;
    NotificationType Type = NotificationType::Achievement;
    int Stage = 0;
};

/// Queues the banners of crossed thresholds and plays them one after another. Each task shows at most one banner of
/// each kind in a run of the game.
class ShowNotificationCommand {
public:
    ShowNotificationCommand(QuestNotificationView& questNotificationView, Scheduler& scheduler)
        : _questNotificationView(questNotificationView), tasks(scheduler) {}

    void ShowNotification(NotificationType type, const TaskData& cfg, int stage);
    bool IsPlaying() const { return _isPlayable; }

private:
    Task<> PlayNotification();

    std::deque<NotificationData> _notificationQueue;
    std::vector<int> _showAchievementNotifications;
    std::vector<int> _showDailyNotifications;
    QuestNotificationView& _questNotificationView;
    bool _isPlayable = false;
    TaskScope tasks;
};

}  // namespace library::quests
