#pragma once

#include "library/quests/quest_config.h"

namespace library::quests {

class AchievementDataProvider;
class DailyQuestsDataProvider;
class ShowNotificationCommand;

/// Turns one event into progress on a task, and queues a banner when the progress crosses the task's threshold.
class AbstractProgressCounter {
public:
    explicit AbstractProgressCounter(ShowNotificationCommand& notification) : _notification(notification) {}
    virtual ~AbstractProgressCounter() = default;

    virtual void IncrementValue(const TaskData& cfg, int value) = 0;
    void UpdateValue(const TaskData& cfg) { IncrementValue(cfg, 1); }
    void UpdateOnValue(const TaskData& cfg, int value) { IncrementValue(cfg, value); }

protected:
    ShowNotificationCommand& _notification;
};

/// Counts against the current stage, and on against the last one once all are claimed.
class AchievementProgressCounter : public AbstractProgressCounter {
public:
    AchievementProgressCounter(AchievementDataProvider& achievementDataProvider, ShowNotificationCommand& notification)
        : AbstractProgressCounter(notification), _achievementDataProvider(achievementDataProvider) {}

    void IncrementValue(const TaskData& cfg, int value) override;

private:
    AchievementDataProvider& _achievementDataProvider;
};

/// Counts only the quests of this period.
class DailyQuestProgressCounter : public AbstractProgressCounter {
public:
    DailyQuestProgressCounter(DailyQuestsDataProvider& dataProvider, ShowNotificationCommand& notification)
        : AbstractProgressCounter(notification), _dataProvider(dataProvider) {}

    void IncrementValue(const TaskData& cfg, int value) override;

private:
    DailyQuestsDataProvider& _dataProvider;
};

}  // namespace library::quests
