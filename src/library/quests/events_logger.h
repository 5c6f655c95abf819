#pragma once

#include <memory>

#include "library/quests/quest_config.h"

namespace library::quests {

class AchievementProgressCounter;
class DailyQuestProgressCounter;

/// The one way in to the quest module: what happened in the game.
class IEventsLogger {
public:
    virtual ~IEventsLogger() = default;
    virtual void LogEvent(EventType eventType) = 0;
    /// Counts only for tasks whose trigger lists the parameter.
    virtual void LogEventWithParameter(EventType eventType, int parameter) = 0;
    /// An occurrence worth `value`; for a task that rewrites, the new progress itself.
    virtual void LogEventWithValue(EventType eventType, int value) = 0;
};

/// Passes each event to every achievement and daily quest that listens to its type.
class EventsLogger : public IEventsLogger {
public:
    EventsLogger(std::unique_ptr<DailyQuestProgressCounter> dailyQuestProgressCounter,
                 std::unique_ptr<AchievementProgressCounter> achievementProgressCounter,
                 AchievementsConfig& achievementsConfig, DailyQuestsConfig& dailyQuestsConfig);
    ~EventsLogger() override;

    /// Throws, counting nothing, if no achievement listens to the type.
    void LogEvent(EventType eventType) override { LogEventWithValue(eventType, 1); }
    void LogEventWithParameter(EventType eventType, int parameter) override;
    /// Throws, counting nothing, if no achievement listens to the type.
    void LogEventWithValue(EventType eventType, int value) override;

private:
    std::unique_ptr<DailyQuestProgressCounter> _dailyQuestProgressCounter;
    std::unique_ptr<AchievementProgressCounter> _achievementProgressCounter;
    const AchievementsConfig& _achievementsConfig;
    const DailyQuestsConfig& _dailyQuestsConfig;
};

}  // namespace library::quests
