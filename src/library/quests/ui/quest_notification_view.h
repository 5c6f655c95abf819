#pragma once

#include "engine/async/task.h"
#include "library/quests/show_notification_command.h"

namespace library::quests {

/// The banner of a crossed threshold: "ACHIEVEMENT UNLOCKED" or "MISSION UNLOCKED" over the task's description.
class QuestNotificationView : public Component {
public:
    /// Ends when the banner has played.
    virtual Task<> Show(NotificationType type, TaskData data, int stage);

protected:
    void OnLoad() override;

private:
    Text* _description = nullptr;
    Animator* _animator = nullptr;
    Text* _header = nullptr;
    Node* _dailyIcon = nullptr;
    Node* _achievementIcon = nullptr;
};

}  // namespace library::quests
