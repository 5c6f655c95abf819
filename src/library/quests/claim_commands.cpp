/*
 * Pays quest rewards through the currency mappers and advances the saved quest records. A reward
 * type without a mapper fails before any record changes, so the claim can be repeated.
 */
#include "library/quests/claim_commands.h"

#include "library/quests/currency_mappers.h"
#include "library/quests/quest_data_providers.h"

namespace library::quests {

void ClaimAchievementRewardCommand::Execute(const TaskData& data, Node* /*from*/, Node* /*to*/) {
    AchievementData* record = _achievementDataProvider.TryGetAchievement(data.Id);
    if (!record) Fail("Not found saved data from achievement {}", data.Id);
    // A stage needs both a condition and a reward: with three conditions and two rewards, only
    // stages 0 and 1 pay.
    const auto stages = std::min(std::ssize(data.ConditionData), std::ssize(data.RewardData));
    if (record->Stage < 0 || record->Stage >= stages) return;

    _currencyMapper.ApplyContent(data.RewardData[record->Stage]);
    record->Value = 0;
    ++record->Stage;
}

void ClaimDailyQuestRewardCommand::Execute(const TaskData& data, Node* /*from*/, Node* /*to*/) {
    if (data.RewardData.empty()) return;
    // Found first, so that a reward nobody can pay leaves the quest to be claimed.
    ICurrencyMapper& mapper = _contentMapper.MapperOf(data.RewardData.front());
    if (_dailyQuestsDataProvider.TryGetReward(data.Id)) mapper.Apply(data.RewardData.front());
}

void ClaimExtraRewardCommand::Execute(const RewardData& rewardData, Node* /*from*/, Node* /*to*/) {
    // Looked up before the provider is asked, for the same reason as with a daily quest.
    ICurrencyMapper& mapper = _contentMapper.MapperOf(rewardData);
    if (_dailyQuestsDataProvider.TryGetExtraReward()) mapper.Apply(rewardData);
}

}  // namespace library::quests
