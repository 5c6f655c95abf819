/*
 * Declares the daily quest window with its rows and its extra reward panel. The window passes each
 * part its share of one data record; the parts keep a copy, so that a later click can act without
 * being handed the data again. Construct and OnLoad must both have run before anything is drawn or
 * clicked, since the pointers they set start as null.
 */
#pragma once

#include <vector>

#include "core/pools/component_pools.h"
#include "library/quests/quest_services.h"
#include "library/quests/ui/base_window.h"

namespace library::quests {

class ClaimDailyQuestRewardCommand;
class DailyQuestsDataProvider;
class IClaimCommand;
class IClaimExtraRewardCommand;

/// One daily quest of the list: description, progress, reward and claim button, or the tick once claimed.
class DailyQuestItem : public PooledRow {
public:
    void Construct(ClaimDailyQuestRewardCommand& claimDailyQuestReward, DailyQuestsConfig& config,
                   DailyQuestsDataProvider& dataProvider);
    void Draw(const QuestItemData& data);

protected:
    void OnLoad() override;

private:
    void OnClaimButtonListener();
    void SetClaimed(bool claimed) const;
    // Chooses between the claim button and the disabled one by the stored progress, so it relies
    // on an earlier Draw.
    void DrawButtons(bool claimed) const;

    Text* _description = nullptr;
    MaskableProgress* _maskableProgress = nullptr;
    Text* _rewardLabel = nullptr;
    Button* _claimButton = nullptr;
    Node* _checkRoot = nullptr;
    MaskableProgress* _disableProgress = nullptr;
    Button* _disableClaimButton = nullptr;
    Node* _enableCoinIcon = nullptr;
    Node* _disableCoinIcon = nullptr;
    Node* _disableBackground = nullptr;
    IClaimCommand* _claimDailyQuestReward = nullptr;
    // A copy of what was last drawn. After a claim only its IsGettingReward flag is renewed;
    // progress and target stay as drawn.
    QuestItemData _questItemData;
    const DailyQuestsConfig* _config = nullptr;
    const DailyQuestsDataProvider* _dataProvider = nullptr;
};

/// The rows of the daily quest window, made from the template "DailyItem".
class DailyQuestItemMemoryPool : public RowMemoryPool<DailyQuestItem> {
public:
    static constexpr int InitialSize = 10;

    explicit DailyQuestItemMemoryPool(Node& objectPool)
        : RowMemoryPool("ui/library/quests/DailyItem", InitialSize, objectPool) {}
};

/// The reward for doing every daily quest of the period.
class ExtraRewardContainer : public Component {
public:
    void DrawContainer(const RewardData& reward, int progress, int target, bool gettingReward);

    // Raised by a click on the claim button, with the reward last drawn. The container pays
    // nothing itself.
    Event<const RewardData&> ClaimExtraReward;

protected:
    void OnLoad() override;

private:
    void SetClaimed(bool claimed) const;

    Button* _claimExtraButton = nullptr;
    Text* _rewardValue = nullptr;
    MaskableProgress* _maskableProgress = nullptr;
    MaskableProgress* _disableProgress = nullptr;
    Node* _checkMark = nullptr;
    Node* _disableCoins = nullptr;
    Node* _enableCoins = nullptr;
    Node* _enableHeader = nullptr;
    Node* _disableHeader = nullptr;
    Text* _rewardDisableValue = nullptr;
    Node* _claimExtraDisableButton = nullptr;
    Node* _disableBackground = nullptr;
    RewardData _extraReward;
    int _progress = 0;
    // The number of quests in the period; 0 means that the reward cannot be claimed.
    int _target = 0;
};

/// The daily quests of the period, the extra reward, and the time to the next draw.
class DailyQuestWindow : public BaseWindow {
public:
    void Construct(TickEventsBroadcaster& tickEventsBroadcaster, DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                   IClaimExtraRewardCommand& claimExtraRewardCommand, GameClock& clock);

    void ShowWithData(const DailyQuestWindowData& data);
    // Does not return the rows of an earlier draw, so a window that is already filled is redrawn
    // through UpdateWindowData.
    void DrawWindow(const DailyQuestWindowData& data);
    void UpdateWindowData(const DailyQuestWindowData& data);
    // Turns false when the back button is pressed, before the closing animation has ended.
    bool IsOpened() const { return _isOpened; }

    /// Asks for new quests at once.
    Event<> RefreshQuests;

protected:
    void OnLoad() override;

private:
    Task<> BackButtonListener();
    void OnTick() const;
    void ReturnRows();

    ScrollView* _tasksRect = nullptr;
    Button* _backButton = nullptr;
    Button* _missionsResetButton = nullptr;
    Text* _timerLabel = nullptr;
    ExtraRewardContainer* _extraRewardContainer = nullptr;
    Node* _currentMoneyIcon = nullptr;
    TickEventsBroadcaster* _tickEventsBroadcaster = nullptr;
    DailyQuestItemMemoryPool* _dailyQuestItemMemoryPool = nullptr;
    IClaimExtraRewardCommand* _claimExtraRewardCommand = nullptr;
    GameClock* clock = nullptr;
    // Unix time of the next draw, from which OnTick subtracts the present time.
    std::int64_t _refreshTime = 0;
    // The rows now in the list, borrowed from the pool and handed back by ReturnRows.
    std::vector<DailyQuestItem*> _listItems;
    bool _isOpened = false;
    // Set from the first draw until the window has closed; while it is set, a redraw does not
    // subscribe again.
    Subscription ticking;
};

}  // namespace library::quests
