/*
 * Maps the quest settings to and from an archive and answers lookups over them. Events find their
 * tasks by type, saved quests find theirs by id, and thresholds and extra rewards are picked by a
 * saved index that is forced into range. Lookups scan the lists in authored order and return
 * pointers or references into them, so these stay valid only while the lists are unchanged.
 */
#include "library/quests/quest_config.h"

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/text/localization.h"

namespace library::quests {

void MetaData::Describe(Archive& archive) {
    archive.Field("Name", Name);
    archive.Field("Description", Description);
}

// A trigger without a parameter list accepts nothing, and so does one with an empty list; neither
// acts as a wildcard.
bool TriggerData::Accepts(int parameter) const {
    return Parameters && std::find(Parameters->begin(), Parameters->end(), parameter) != Parameters->end();
}

void TriggerData::Describe(Archive& archive) {
    archive.Field("EventType", EventType);
    archive.Field("Rewrite", Rewrite);
    archive.Field("Parameters", Parameters);
}

void ConditionData::Describe(Archive& archive) {
    archive.Field("Value", Value);
}

void RewardData::Describe(Archive& archive) {
    archive.Field("Type", Type);
    archive.Field("Amount", Amount);
}

int TaskData::Threshold(int stage) const {
    // Must come before the clamp: with no stages, `size() - 1` would wrap round to a huge index.
    if (ConditionData.empty()) Fail("Task {} has no stages", Id);
    // The negative case is removed while the stage is still signed, before it becomes a `size_t`.
    // With three stages, -1 reads index 0, and 3, the value once all are claimed, reads index 2.
    return ConditionData[std::clamp<std::size_t>(std::max(stage, 0), 0, ConditionData.size() - 1)].Value;
}

std::string TaskData::FormatDescription(const Localization& localization, int stage) const {
    const TextParameters threshold{{"0", std::to_string(Threshold(stage))}};
    // A description that is no known term is taken as literal text, and its placeholder is filled
    // directly. With a threshold of 10, "Collect {0}" becomes "Collect 10".
    if (localization.HasTerm(MetaData.Description)) return localization.Translate(MetaData.Description, threshold);
    return FillParameters(MetaData.Description, threshold);
}

void TaskData::Describe(Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("MetaData", MetaData);
    archive.Field("TriggerData", TriggerData);
    archive.Field("ConditionData", ConditionData);
    archive.Field("RewardData", RewardData);
}

void CategoryItemData::Describe(Archive& archive) {
    archive.Field("Weight", Weight);
    archive.Field("TaskData", TaskData);
}

void CategoryData::Describe(Archive& archive) {
    archive.Field("Size", Size);
    archive.Field("Items", Items);
}

const TaskData& AchievementsConfig::GetAchievementByType(EventType type) const {
    for (const TaskData& task : TasksData) {
        if (task.TriggerData.EventType == type) return task;
    }
    Fail("Not found achievement data from trigger : {}", EnumName(type));
}

// Returns an empty list when nothing listens, where the single lookup above throws.
std::vector<const TaskData*> AchievementsConfig::GetAchievementsByType(EventType type) const {
    std::vector<const TaskData*> found;
    for (const TaskData& task : TasksData) {
        if (task.TriggerData.EventType == type) found.push_back(&task);
    }
    return found;
}

void AchievementsConfig::Describe(Archive& archive) {
    archive.Field("TasksData", TasksData);
}

const TaskData& DailyQuestsConfig::GetTaskById(int taskId) const {
    if (const TaskData* task = FindTaskById(taskId)) return *task;
    Fail("Not found data from daily task : {}", taskId);
}

// If two categories hold the same id, the earlier category wins.
const TaskData* DailyQuestsConfig::FindTaskById(int taskId) const {
    for (const CategoryData& category : Categories) {
        for (const CategoryItemData& item : category.Items) {
            if (item.TaskData.Id == taskId) return &item.TaskData;
        }
    }
    return nullptr;
}

bool DailyQuestsConfig::TryGetTasksByEventType(std::vector<const TaskData*>& tasks, EventType type) const {
    std::vector<const TaskData*> found;
    for (const CategoryData& category : Categories) {
        for (const CategoryItemData& item : category.Items) {
            if (item.TaskData.TriggerData.EventType == type) found.push_back(&item.TaskData);
        }
    }
    // On false the caller's vector is left untouched; on true its former content is replaced, not
    // appended to.
    if (found.empty()) return false;
    tasks = std::move(found);
    return true;
}

RewardData DailyQuestsConfig::ExtraRewardAt(int step) const {
    if (ExtraReward.empty()) return {};
    // `std::ssize` is signed, so the comparison with an `int` step is sound. With three rewards,
    // step 2 gives the third and step 3 the first. An empty list has already returned a reward
    // with no type and amount 0.
    return ExtraReward[step >= 0 && step < std::ssize(ExtraReward) ? step : 0];
}

void DailyQuestsConfig::Describe(Archive& archive) {
    archive.Field("RefreshInterval", RefreshInterval);
    archive.Field("Categories", Categories);
    archive.Field("ExtraReward", ExtraReward);
}

}  // namespace library::quests
