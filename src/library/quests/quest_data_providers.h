#pragma once

#include "library/quests/quest_config.h"
#include "library/quests/quest_records.h"

namespace library::quests {

/// The saved progress of the achievements. Reads the record from the store at every call.
class AchievementDataProvider {
public:
    explicit AchievementDataProvider(DataContainer& dataContainer) : _dataContainer(dataContainer) {}

    /// Null if no event has reached it yet.
    AchievementData* TryGetAchievement(int achievementId) const;
    /// Throws if it has a record already.
    AchievementData& AddAchievement(int achievementId, AchievementData data);

private:
    AchievementsData& Data() const;

    DataContainer& _dataContainer;
};

/// The saved daily quests, and the checks that let each reward be claimed once.
class DailyQuestsDataProvider {
public:
    DailyQuestsDataProvider(DataContainer& dataContainer, DailyQuestsConfig& config)
        : _dataContainer(dataContainer), _config(config) {}

    DailyQuestData& Data() const;
    /// Null unless it is one of this period's quests.
    QuestData* TryGetDailyQuest(int questId) const;
    /// True once for an active quest: it is then marked claimed.
    bool TryGetReward(int questId) const;
    /// True once a period: it is then marked claimed, and the next extra reward comes up.
    bool TryGetExtraReward() const;

private:
    DataContainer& _dataContainer;
    const DailyQuestsConfig& _config;
};

}  // namespace library::quests
