/*
 * Draws the daily quest window: a pooled row per quest, the extra reward and a countdown to the
 * next draw. Data comes in through ShowWithData or UpdateWindowData, and both go through
 * DrawWindow, which fills the list and starts the ticking. A row runs its own claim command and
 * then redraws from the saved quest, while the extra reward raises an event that the window turns
 * into a command. Closing stops the ticking and returns the rows after the animation.
 */
#include "library/quests/ui/daily_quest_window.h"

#include "core/controls/maskable_progress.h"
#include "core/flow/game_clock.h"
#include "core/flow/tick_events_broadcaster.h"
#include "core/util/extensions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "library/quests/claim_commands.h"
#include "library/quests/quest_data_providers.h"

namespace library::quests {

namespace {

// Only the label is clamped: 7 of 5 is written as "5/5", while the bar is given 1.4. A target of
// zero or less gives an empty bar instead of a division by zero.
void DrawBar(MaskableProgress& bar, int progress, int target) {
    bar.DrawProgress(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0);
    bar.DrawLabel(fmt::format("{}/{}", std::clamp(progress, 0, std::max(target, 0)), target));
}

}  // namespace

void DailyQuestItem::OnLoad() {
    _description = Find<Text>("description");
    _maskableProgress = Find<MaskableProgress>("progress");
    _rewardLabel = Find<Text>("reward/amount");
    _claimButton = Find<Button>("claimButton");
    _checkRoot = Find("check");
    _disableProgress = Find<MaskableProgress>("disabledProgress");
    _disableClaimButton = Find<Button>("disabledClaimButton");
    _enableCoinIcon = Find("reward/icon");
    _disableCoinIcon = Find("disabledCoinIcon");
    _disableBackground = Find("disabledBackground");
    subscriptions += _claimButton->OnClick.Subscribe([this] { OnClaimButtonListener(); });
}

void DailyQuestItem::Construct(ClaimDailyQuestRewardCommand& claimDailyQuestReward, DailyQuestsConfig& config,
                               DailyQuestsDataProvider& dataProvider) {
    _claimDailyQuestReward = &claimDailyQuestReward;
    _config = &config;
    _dataProvider = &dataProvider;
}

// Leaves both buttons on for an unclaimed quest, so each call is followed by DrawButtons, which
// picks one of them.
void DailyQuestItem::SetClaimed(bool claimed) const {
    _disableBackground->SetActive(claimed);
    _checkRoot->SetActive(claimed);
    _disableCoinIcon->SetActive(claimed);
    _disableProgress->SetActive(claimed);
    _claimButton->SetActive(!claimed);
    _disableClaimButton->SetActive(!claimed);
    _enableCoinIcon->SetActive(!claimed);
    _maskableProgress->SetActive(!claimed);
}

// At most one button stays on. With a target of 5, progress 3 shows the disabled button and
// progress 5 the claim button; a claimed quest shows the check mark and neither button.
void DailyQuestItem::DrawButtons(bool claimed) const {
    _checkRoot->SetActive(claimed);
    _claimButton->SetActive(!claimed && _questItemData.Progress >= _questItemData.Target);
    _disableClaimButton->SetActive(!claimed && _questItemData.Progress < _questItemData.Target);
}

void DailyQuestItem::Draw(const QuestItemData& data) {
    _questItemData = data;
    _description->SetText(data.Description);
    _rewardLabel->SetText(std::to_string(data.Reward.Amount));
    _enableCoinIcon->Get<Image>().SetSprite(RewardIconOf(data.Reward));
    _disableCoinIcon->Get<Image>().SetSprite(RewardIconOf(data.Reward));
    DrawBar(*_maskableProgress, data.Progress, data.Target);
    DrawBar(*_disableProgress, data.Progress, data.Target);
    SetClaimed(data.IsGettingReward);
    DrawButtons(data.IsGettingReward);
}

void DailyQuestItem::OnClaimButtonListener() {
    _claimDailyQuestReward->Execute(_config->GetTaskById(_questItemData.QuestId), _enableCoinIcon, _enableCoinIcon);
    // What the record says: a quest that was redrawn away meanwhile paid nothing and is not claimed.
    const QuestData* quest = _dataProvider->TryGetDailyQuest(_questItemData.QuestId);
    // A quest that is no longer found counts as not claimed. The buttons then follow the progress
    // and target of the last Draw, so a row at 5 of 5 goes on showing its claim button.
    const bool claimed = quest && quest->GettingReward;
    _questItemData.IsGettingReward = claimed;
    SetClaimed(claimed);
    DrawButtons(claimed);
}

void ExtraRewardContainer::OnLoad() {
    _claimExtraButton = Find<Button>("claimButton");
    _rewardValue = Find<Text>("reward/amount");
    _maskableProgress = Find<MaskableProgress>("progress");
    _disableProgress = Find<MaskableProgress>("disabledProgress");
    _checkMark = Find("check");
    _disableCoins = Find("disabledReward/icon");
    _enableCoins = Find("reward/icon");
    _enableHeader = Find("header");
    _disableHeader = Find("disabledHeader");
    _rewardDisableValue = Find<Text>("disabledReward/amount");
    _claimExtraDisableButton = Find("disabledClaimButton");
    _disableBackground = Find("disabledBackground");
    // Hands on the reward that the last DrawContainer stored; the window subscribes to this event
    // and runs the claim command with it.
    subscriptions += _claimExtraButton->OnClick.Subscribe([this] {
        ClaimExtraReward(_extraReward);
        SetClaimed(true);
    });
}

void ExtraRewardContainer::SetClaimed(bool claimed) const {
    _disableBackground->SetActive(claimed);
    _checkMark->SetActive(claimed);
    _disableCoins->SetActive(claimed);
    _disableHeader->SetActive(claimed);
    _disableProgress->SetActive(claimed);
    _rewardDisableValue->SetActive(claimed);
    _enableCoins->SetActive(!claimed);
    _enableHeader->SetActive(!claimed);
    _maskableProgress->SetActive(!claimed);
    _rewardValue->SetActive(!claimed);
    // Reads the stored progress and target, so DrawContainer must set both before it calls this
    // method.
    _claimExtraButton->SetActive(!claimed && _progress >= _target);
    _claimExtraDisableButton->SetActive(!claimed && _progress < _target);
}

void ExtraRewardContainer::DrawContainer(const RewardData& reward, int progress, int target, bool gettingReward) {
    _extraReward = reward;
    _progress = progress;
    // With no quests there is nothing to complete: the bar is empty and the reward cannot be claimed.
    _target = target;
    _rewardValue->SetText(std::to_string(reward.Amount));
    _enableCoins->Get<Image>().SetSprite(RewardIconOf(reward));
    _disableCoins->Get<Image>().SetSprite(RewardIconOf(reward));
    _rewardDisableValue->SetText(std::to_string(reward.Amount));
    DrawBar(*_maskableProgress, progress, target);
    DrawBar(*_disableProgress, progress, target);
    SetClaimed(gettingReward);
    // With target 0 and progress 0, SetClaimed finds 0 >= 0 and turns the claim button on. This
    // turns it off again and shows the disabled button instead, unless the reward has been
    // claimed.
    if (target <= 0) {
        _claimExtraButton->SetActive(false);
        _claimExtraDisableButton->SetActive(!gettingReward);
    }
}

void DailyQuestWindow::OnLoad() {
    BaseWindow::OnLoad();
    _tasksRect = Find<ScrollView>("list");
    _backButton = Find<Button>("backButton");
    _missionsResetButton = Find<Button>("resetButton");
    _timerLabel = Find<Text>("timer/amount");
    _extraRewardContainer = Find<ExtraRewardContainer>("extraReward");
    _currentMoneyIcon = Find("extraReward/reward/icon");
    subscriptions += _backButton->OnClick.Subscribe([this] { tasks.Run(BackButtonListener()); });
    // The reset button stays hidden and answers nothing: a redraw on demand would clear the period's extra reward,
    // which could then be claimed again and again. `RefreshQuests` is there for a game that wants to offer it.
    _missionsResetButton->SetActive(false);
    subscriptions += _extraRewardContainer->ClaimExtraReward.Subscribe([this](const RewardData& reward) {
        _claimExtraRewardCommand->Execute(reward, _currentMoneyIcon, _currentMoneyIcon);
    });
}

void DailyQuestWindow::Construct(TickEventsBroadcaster& tickEventsBroadcaster,
                                 DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                                 IClaimExtraRewardCommand& claimExtraRewardCommand, GameClock& clockNow) {
    _tickEventsBroadcaster = &tickEventsBroadcaster;
    _dailyQuestItemMemoryPool = &dailyQuestItemMemoryPool;
    _claimExtraRewardCommand = &claimExtraRewardCommand;
    clock = &clockNow;
}

void DailyQuestWindow::ShowWithData(const DailyQuestWindowData& data) {
    DrawWindow(data);
    _isOpened = true;
    Show();
}

void DailyQuestWindow::DrawWindow(const DailyQuestWindowData& data) {
    _listItems.clear();
    _refreshTime = data.RefreshTime;
    // Runs on every redraw, so the check keeps an open window from subscribing again.
    // BackButtonListener resets the subscription, and the next opening makes a new one.
    if (!ticking) ticking = _tickEventsBroadcaster->OnTick.Subscribe([this] { OnTick(); });
    // Fills the timer at once, so that it does not show an old time until the first tick.
    OnTick();
    _extraRewardContainer->DrawContainer(data.ExtraReward, data.CompletedQuests,
                                         static_cast<int>(data.QuestItems.size()), data.GettingExtraReward);
    for (const QuestItemData& row : data.QuestItems) {
        DailyQuestItem& item = _dailyQuestItemMemoryPool->Spawn(_tasksRect->Content().GetNode(), row);
        _listItems.push_back(&item);
    }
}

void DailyQuestWindow::UpdateWindowData(const DailyQuestWindowData& data) {
    // Must come first: DrawWindow clears the list, and with it the only pointers this window has
    // for giving the old rows back to the pool.
    ReturnRows();
    DrawWindow(data);
}

void DailyQuestWindow::ReturnRows() {
    // The list is emptied before the first row is returned, so it never holds a row that is
    // already back in the pool, and a second call finds nothing to do.
    for (DailyQuestItem* item : std::exchange(_listItems, {})) _dailyQuestItemMemoryPool->Despawn(*item);
}

// Works out the remaining time from the clock on each tick instead of counting down, so late or
// skipped ticks cause no drift.
void DailyQuestWindow::OnTick() const {
    _timerLabel->SetText(DateTimeExtensions::ToHhMmSs(_refreshTime - DateTimeExtensions::ToUnixTime(clock->UtcNow())));
}

Task<> DailyQuestWindow::BackButtonListener() {
    // The window counts as closed as soon as the button is pressed, although it is still on screen
    // while the animation plays.
    _isOpened = false;
    co_await HideAwaitable();
    // Ticking and rows last until the animation has ended, so the timer keeps running and the list
    // stays filled while the window disappears.
    ticking.Reset();
    ReturnRows();
}

}  // namespace library::quests
