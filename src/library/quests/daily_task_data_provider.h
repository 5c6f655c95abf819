#pragma once

#include "library/quests/quest_config.h"
#include "library/quests/quest_records.h"

namespace library::quests {

/// Draws the daily quests of a new period: from every category, `Size` distinct tasks by weighted chance.
class DailyTaskDataProvider {
public:
    DailyTaskDataProvider(DailyQuestsConfig& dailyQuestsConfig, Random& random)
        : _dailyQuestsConfig(dailyQuestsConfig), random(random) {}

    /// The new active quests, in draw order, each with no progress. The archive does not sway the draw. Throws
    /// "Not enough tasks in the category" if a category has fewer tasks than it should give, and refuses a weight
    /// below 1, which could never be drawn.
    OrderedMap<int, QuestData> GetTasks(const OrderedMap<int, QuestData>& archiveQuests) const;

private:
    std::vector<const TaskData*> Draw(const CategoryData& category) const;

    const DailyQuestsConfig& _dailyQuestsConfig;
    Random& random;
};

}  // namespace library::quests
