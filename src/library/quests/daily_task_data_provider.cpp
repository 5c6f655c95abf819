#include "library/quests/daily_task_data_provider.h"

#include <algorithm>

#include "engine/math/random.h"

namespace library::quests {

OrderedMap<int, QuestData> DailyTaskDataProvider::GetTasks(const OrderedMap<int, QuestData>& /*archiveQuests*/) const {
    OrderedMap<int, QuestData> drawn;
    for (const CategoryData& category : _dailyQuestsConfig.Categories) {
        for (const TaskData* task : Draw(category)) {
            if (drawn.Contains(task->Id)) Fail("Daily task {} is drawn twice", task->Id);
            drawn[task->Id] = QuestData();
        }
    }
    return drawn;
}

std::vector<const TaskData*> DailyTaskDataProvider::Draw(const CategoryData& category) const {
    const auto& items = category.Items;
    if (category.Size > std::ssize(items)) Fail("Not enough tasks in the category");
    if (std::any_of(items.begin(), items.end(), [](const CategoryItemData& item) { return item.Weight < 1; }))
        Fail("Every daily task needs a weight of at least 1");

    int total = 0;
    for (const CategoryItemData& item : items) total += item.Weight;
    std::vector<const TaskData*> tasks;
    const auto isDrawn = [&](const CategoryItemData& item) {
        return std::find(tasks.begin(), tasks.end(), &item.TaskData) != tasks.end();
    };
    while (std::ssize(tasks) < category.Size) {
        // The first item is reached directly only by an exact 1; when it is the last one missing, it is the only
        // outcome that an attempt can have, so it is taken at once instead of waiting for that number.
        if (std::ssize(tasks) == std::ssize(items) - 1 && !isDrawn(items.front())) {
            tasks.push_back(&items.front().TaskData);
            break;
        }
        const float r = random.Range(1.f, static_cast<float>(total));
        float sum = 0;
        for (const CategoryItemData& item : items) {
            sum += static_cast<float>(item.Weight);
            if (r > sum || isDrawn(item)) continue;
            tasks.push_back(&item.TaskData);
            break;
        }
    }
    return tasks;
}

}  // namespace library::quests
