#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "library/fwd.h"

/// Daily quests and achievements: tasks that listen to the game's events and pay currency when they are done.
namespace library::quests {

/// What the game reports. `CompleteAchievement` is raised by the module when an achievement's last stage is claimed.
enum class EventType { CompleteAchievement = 0, TestType = 1, TestType1 = 2 };

/// Both texts may be terms of the locales, or stand as they are.
struct MetaData {
    std::string Name;
    /// "{0}" receives the threshold of the stage shown.
    std::string Description;

    void Describe(Archive& archive);
};

struct TriggerData {
    EventType EventType = EventType::TestType;
    /// An event replaces the progress instead of adding to it.
    bool Rewrite = false;
    /// The values that a parameterised event must carry to count, such as the id of a picked-up object.
    std::optional<std::vector<int>> Parameters;

    bool Accepts(int parameter) const;
    void Describe(Archive& archive);
};

/// The progress threshold of one stage.
struct ConditionData {
    int Value = 1;

    void Describe(Archive& archive);
};

/// An amount of a wallet currency: "coins" or "keys".
struct RewardData {
    std::string Type;
    int Amount = 0;

    void Describe(Archive& archive);
};

/// An achievement, or a daily task. An achievement has a threshold and a reward for each stage; a daily task uses its
/// first ones only.
struct TaskData {
    int Id = 0;
    MetaData MetaData;
    TriggerData TriggerData;
    std::vector<ConditionData> ConditionData;
    std::vector<RewardData> RewardData;

    /// Of the stage, clamped to the stages there are.
    int Threshold(int stage) const;
    /// The description with the threshold of that stage. A description that is a term is translated first.
    std::string FormatDescription(const Localization& localization, int stage) const;
    void Describe(Archive& archive);
};

struct CategoryItemData {
    /// Its relative chance of being drawn; at least 1.
    int Weight = 1;
    TaskData TaskData;

    void Describe(Archive& archive);
};

/// A pool of daily tasks, of which `Size` are drawn at each refresh.
struct CategoryData {
    int Size = 1;
    std::vector<CategoryItemData> Items;

    void Describe(Archive& archive);
};

/// The achievements, in the order the window lists them. Authored in a settings file.
struct AchievementsConfig {
    std::vector<TaskData> TasksData;

    /// The first achievement that listens to this event; throws if there is none.
    const TaskData& GetAchievementByType(EventType type) const;
    std::vector<const TaskData*> GetAchievementsByType(EventType type) const;
    void Describe(Archive& archive);
};

/// The daily tasks and their schedule. Authored in a settings file.
struct DailyQuestsConfig {
    /// Seconds between two draws.
    int RefreshInterval = 86400;
    std::vector<CategoryData> Categories;
    /// Paid in turn, one for each period in which every daily quest was done.
    std::vector<RewardData> ExtraReward;

    /// Throws if no category has it.
    const TaskData& GetTaskById(int taskId) const;
    /// Null if no category has it.
    const TaskData* FindTaskById(int taskId) const;
    /// Every configured daily task that listens to this event, drawn or not. False if there is none.
    bool TryGetTasksByEventType(std::vector<const TaskData*>& tasks, EventType type) const;
    /// The extra reward at a step; a step that the list does not have counts as the first.
    RewardData ExtraRewardAt(int step) const;
    void Describe(Archive& archive);
};

}  // namespace library::quests
