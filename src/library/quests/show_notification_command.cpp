#include "library/quests/show_notification_command.h"

#include <algorithm>

#include "engine/base/guards.h"
#include "library/quests/ui/quest_notification_view.h"

namespace library::quests {

void ShowNotificationCommand::ShowNotification(NotificationType type, const TaskData& cfg, int stage) {
    auto& shown = type == NotificationType::Achievement ? _showAchievementNotifications : _showDailyNotifications;
    if (std::find(shown.begin(), shown.end(), cfg.Id) != shown.end()) return;
    shown.push_back(cfg.Id);
    _notificationQueue.push_back({&cfg, type, stage});
    if (!_isPlayable) tasks.Run(PlayNotification());
}

Task<> ShowNotificationCommand::PlayNotification() {
    _isPlayable = true;
    // A banner that fails ends this run, but must not keep the next one from starting: what is left in the queue
    // plays with the next banner that comes.
    const ScopeExit done([this] { _isPlayable = false; });
    while (!_notificationQueue.empty()) {
        const NotificationData next = _notificationQueue.front();
        _notificationQueue.pop_front();
        co_await _questNotificationView.Show(next.Type, *next.Data, next.Stage);
    }
}

}  // namespace library::quests
