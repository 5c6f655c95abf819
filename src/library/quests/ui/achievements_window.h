#pragma once

#include <vector>

#include "core/pools/component_pools.h"
#include "library/quests/quest_config.h"
#include "library/quests/quest_records.h"
#include "library/quests/ui/base_window.h"

namespace library::quests {

class AchievementDataProvider;
class ClaimAchievementRewardCommand;
class IClaimCommand;
class IEventsLogger;

/// One achievement of the list: its stage's description, progress and reward, and the claim button.
class AchievementItem : public PooledRow {
public:
    void Construct(ClaimAchievementRewardCommand& claimAchievementCommand, IEventsLogger& eventsLogger,
                   AchievementDataProvider& achievementDataProvider);
    /// The record may be a fresh one that nobody stores: an achievement that no event has reached yet.
    void Draw(AchievementData savedData, const TaskData& cfgData);
    /// Its claim can be taken now.
    bool IsReady() const;

protected:
    void OnLoad() override;

private:
    void ClaimButtonClick();
    void SetCompleted(bool completed) const;

    Text* _description = nullptr;
    MaskableProgress* _maskableProgress = nullptr;
    Node* _completeAchievementRoot = nullptr;
    Text* _rewardLabel = nullptr;
    Button* _claimButton = nullptr;
    Node* _disabledClaimButton = nullptr;
    MaskableProgress* _disabledProgress = nullptr;
    Node* _disabledCoinIcon = nullptr;
    Node* _disabledBackground = nullptr;
    Node* _coinIcon = nullptr;
    AchievementData _savedData;
    const TaskData* _cfgData = nullptr;
    IClaimCommand* _claimAchievementCommand = nullptr;
    IEventsLogger* _eventsLogger = nullptr;
    AchievementDataProvider* _achievementDataProvider = nullptr;
};

/// The rows of the achievements window, made from the template "AchievementItem".
class AchievementItemMemoryPool : public RowMemoryPool<AchievementItem> {
public:
    static constexpr int InitialSize = 15;

    explicit AchievementItemMemoryPool(Node& objectPool)
        : RowMemoryPool("ui/library/quests/AchievementItem", InitialSize, objectPool) {}
};

/// Lists every achievement and scrolls to the first whose reward can be claimed.
class AchievementsWindow : public BaseWindow {
public:
    void Construct(AchievementItemMemoryPool& itemMemoryPool, AchievementDataProvider& achievementDataProvider);
    void ShowWithData(const std::vector<TaskData>& configs);

protected:
    void OnLoad() override;

private:
    Task<> BackButtonListener();

    ScrollView* _achievementsRect = nullptr;
    Button* _backButton = nullptr;
    AchievementItemMemoryPool* _itemMemoryPool = nullptr;
    std::vector<AchievementItem*> _listItems;
    std::vector<int> _readyToGetRewardItems;
    AchievementDataProvider* _achievementDataProvider = nullptr;
};

}  // namespace library::quests
