/*
 * Gives access to the quest records in the save store and changes them in place. The progress
 * counters write through the pointers and references returned here, while the two claim checks
 * flip a saved flag so that a repeated claim gets false.
 */
#include "library/quests/quest_data_providers.h"

#include "core/saves/data_container.h"

namespace library::quests {

AchievementsData& AchievementDataProvider::Data() const {
    return _dataContainer.GetData<AchievementsData>();
}

AchievementData* AchievementDataProvider::TryGetAchievement(int achievementId) const {
    return Data().Achievements.Find(achievementId);
}

AchievementData& AchievementDataProvider::AddAchievement(int achievementId, AchievementData data) {
    auto& achievements = Data().Achievements;
    // Without this check the assignment below would overwrite the existing progress and stage.
    if (achievements.Contains(achievementId)) Fail("Achievement : {} already exist", achievementId);
    return achievements[achievementId] = data;
}

DailyQuestData& DailyQuestsDataProvider::Data() const {
    return _dataContainer.GetData<DailyQuestData>();
}

QuestData* DailyQuestsDataProvider::TryGetDailyQuest(int questId) const {
    return Data().ActiveQuests.Find(questId);
}

bool DailyQuestsDataProvider::TryGetReward(int questId) const {
    QuestData* quest = TryGetDailyQuest(questId);
    if (!quest || quest->GettingReward) return false;
    quest->GettingReward = true;
    return true;
}

// The flag set here is cleared by the next successful draw in `DailyQuestService`, which opens the
// claim again.
bool DailyQuestsDataProvider::TryGetExtraReward() const {
    DailyQuestData& data = Data();
    if (data.GettingExtraReward) return false;
    data.GettingExtraReward = true;
    // A step that the content no longer has stands for the first, as it did when the window showed it.
    const int shown =
        data.ExtraRewardStep >= 0 && data.ExtraRewardStep < std::ssize(_config.ExtraReward) ? data.ExtraRewardStep : 0;
    // Advances from the reward that was shown, not from the raw saved step. With three rewards,
    // step 0 moves to 1, step 2 wraps to 0, and a stale step 5 counts as 0 and moves to 1. With an
    // empty list the step stays 0.
    const int next = shown + 1;
    data.ExtraRewardStep = next < std::ssize(_config.ExtraReward) ? next : 0;
    return true;
}

}  // namespace library::quests
