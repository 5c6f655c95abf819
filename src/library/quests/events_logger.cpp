/*
 * Routes a reported game event to the two progress counters, which this class owns. Each call
 * looks up listeners in the achievements settings first and in the daily quest settings second,
 * then hands each match to its counter. No progress is held here, and whether a configured daily
 * task is active is left to the counter.
 */
#include "library/quests/events_logger.h"

#include "library/quests/progress_counters.h"

namespace library::quests {

EventsLogger::EventsLogger(std::unique_ptr<DailyQuestProgressCounter> dailyQuestProgressCounter,
                           std::unique_ptr<AchievementProgressCounter> achievementProgressCounter,
                           AchievementsConfig& achievementsConfig, DailyQuestsConfig& dailyQuestsConfig)
    : _dailyQuestProgressCounter(std::move(dailyQuestProgressCounter)),
      _achievementProgressCounter(std::move(achievementProgressCounter)),
      _achievementsConfig(achievementsConfig),
      _dailyQuestsConfig(dailyQuestsConfig) {}

// Defined here because the header only declares the counters, and `unique_ptr` needs their full
// types to delete them.
EventsLogger::~EventsLogger() = default;

void EventsLogger::LogEventWithValue(EventType eventType, int value) {
    _achievementProgressCounter->IncrementValue(_achievementsConfig.GetAchievementByType(eventType), value);
    std::vector<const TaskData*> tasks;
    if (!_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType)) return;
    for (const TaskData* task : tasks) _dailyQuestProgressCounter->IncrementValue(*task, value);
}

void EventsLogger::LogEventWithParameter(EventType eventType, int parameter) {
    for (const TaskData* achievement : _achievementsConfig.GetAchievementsByType(eventType)) {
        if (achievement->TriggerData.Accepts(parameter)) _achievementProgressCounter->IncrementValue(*achievement, 1);
    }
    std::vector<const TaskData*> tasks;
    if (!_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType)) return;
    for (const TaskData* task : tasks) {
        // A match counts as 1 whatever the parameter: an event with parameter 7 adds 1, not 7.
        if (task->TriggerData.Accepts(parameter)) _dailyQuestProgressCounter->IncrementValue(*task, 1);
    }
}

}  // namespace library::quests
