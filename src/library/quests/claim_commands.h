#pragma once

#include "library/quests/quest_config.h"

namespace library::quests {

class AchievementDataProvider;
class CurrencyContentMapper;
class DailyQuestsDataProvider;

/// Pays a finished task. `from` and `to` are where a reward could fly between; these commands ignore them.
class IClaimCommand {
public:
    virtual ~IClaimCommand() = default;
    virtual void Execute(const TaskData& data, Node* from, Node* to) = 0;
};

class IClaimExtraRewardCommand {
public:
    virtual ~IClaimExtraRewardCommand() = default;
    virtual void Execute(const RewardData& rewardData, Node* from, Node* to) = 0;
};

/// Pays the current stage of an achievement and moves it to the next, with no progress carried over.
class ClaimAchievementRewardCommand : public IClaimCommand {
public:
    ClaimAchievementRewardCommand(AchievementDataProvider& achievementDataProvider,
                                  CurrencyContentMapper& currencyMapper)
        : _achievementDataProvider(achievementDataProvider), _currencyMapper(currencyMapper) {}

    /// Throws "Not found saved data from achievement {id}" for one that no event has reached. A claim after the last
    /// stage pays nothing and changes nothing.
    void Execute(const TaskData& data, Node* from, Node* to) override;

private:
    AchievementDataProvider& _achievementDataProvider;
    CurrencyContentMapper& _currencyMapper;
};

/// Pays a daily quest once.
class ClaimDailyQuestRewardCommand : public IClaimCommand {
public:
    ClaimDailyQuestRewardCommand(DailyQuestsDataProvider& dailyQuestsDataProvider, CurrencyContentMapper& contentMapper)
        : _contentMapper(contentMapper), _dailyQuestsDataProvider(dailyQuestsDataProvider) {}

    void Execute(const TaskData& data, Node* from, Node* to) override;

private:
    CurrencyContentMapper& _contentMapper;
    DailyQuestsDataProvider& _dailyQuestsDataProvider;
};

/// Pays the extra reward once a period. The window offers it only when every quest is done.
class ClaimExtraRewardCommand : public IClaimExtraRewardCommand {
public:
    ClaimExtraRewardCommand(DailyQuestsDataProvider& dailyQuestsDataProvider, CurrencyContentMapper& contentMapper)
        : _dailyQuestsDataProvider(dailyQuestsDataProvider), _contentMapper(contentMapper) {}

    void Execute(const RewardData& rewardData, Node* from, Node* to) override;

private:
    DailyQuestsDataProvider& _dailyQuestsDataProvider;
    CurrencyContentMapper& _contentMapper;
};

}  // namespace library::quests
