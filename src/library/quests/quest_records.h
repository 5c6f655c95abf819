#pragma once

#include "core/saves/saveable_base.h"
#include "engine/base/ordered_map.h"
#include "library/fwd.h"

namespace library::quests {

/// The progress of one achievement.
struct AchievementData {
    /// Towards the current stage.
    int Value = 0;
    /// Kept in the record; nothing writes it.
    int OldValue = 0;
    /// The current stage; the number of stages once every one was claimed.
    int Stage = 0;

    void Describe(Archive& archive) {
        archive.Field("Value", Value);
        archive.Field("OldValue", OldValue);
        archive.Field("Stage", Stage);
    }
};

/// The progress of every achievement that an event has reached, by id. Kept by the save store.
struct AchievementsData : SaveableBase {
    static constexpr auto Module = CommonModule;

    OrderedMap<int, AchievementData> Achievements;

    void InitDefaultData() override { Achievements.clear(); }
    void Describe(Archive& archive) override { archive.Field("Achievements", Achievements); }
};

/// One daily quest of a period.
struct QuestData {
    int Progress = 0;
    /// Its reward was claimed.
    bool GettingReward = false;

    void Describe(Archive& archive) {
        archive.Field("Progress", Progress);
        archive.Field("GettingReward", GettingReward);
    }
};

/// The daily quests of this period and the last, and when the next are drawn. Kept by the save store; the active
/// quests keep the order in which they were drawn.
struct DailyQuestData : SaveableBase {
    static constexpr auto Module = CommonModule;

    /// The extra reward of this period was claimed.
    bool GettingExtraReward = false;
    /// Unix seconds, UTC, at which the next draw is due; 0 draws at the first check.
    std::int64_t RefreshTime = 0;
    OrderedMap<int, QuestData> ActiveQuests;
    OrderedMap<int, QuestData> ArchiveQuests;
    /// The index of the next extra reward.
    int ExtraRewardStep = 0;

    void InitDefaultData() override {
        ActiveQuests.clear();
        ArchiveQuests.clear();
    }
    void Describe(Archive& archive) override {
        archive.Field("GettingExtraReward", GettingExtraReward);
        archive.Field("RefreshTime", RefreshTime);
        archive.Field("ActiveQuests", ActiveQuests);
        archive.Field("ArchiveQuests", ArchiveQuests);
        archive.Field("ExtraRewardStep", ExtraRewardStep);
    }
};

}  // namespace library::quests
