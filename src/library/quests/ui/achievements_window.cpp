/*
 * Fills the achievements window with one pooled row per configured achievement and lets the player
 * claim rewards from it. The window looks up each saved record, or takes a fresh one, and the pool
 * draws the row before handing it over, so the row can be asked at once whether it is ready. After
 * a claim the row reads the record again and redraws itself. Rows return to the pool once the
 * closing animation has ended.
 */
#include "library/quests/ui/achievements_window.h"

#include "core/controls/maskable_progress.h"
#include "core/util/extensions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "library/quests/claim_commands.h"
#include "library/quests/events_logger.h"
#include "library/quests/quest_data_providers.h"

namespace library::quests {

namespace {

// The label stays between zero and the target: 12 of 10 gives "10/10", and -1 of 10 gives "0/10".
// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow.
std::string ProgressLabel(int progress, int target) {
    return fmt::format("{}/{}", std::clamp(progress, 0, std::max(target, 0)), target);
}

}  // namespace

void AchievementItem::OnLoad() {
    _description = Find<Text>("description");
    _maskableProgress = Find<MaskableProgress>("progress");
    _completeAchievementRoot = Find("completed");
    _rewardLabel = Find<Text>("reward/amount");
    _claimButton = Find<Button>("claimButton");
    _disabledClaimButton = Find("disabledClaimButton");
    _disabledProgress = Find<MaskableProgress>("disabledProgress");
    _disabledCoinIcon = Find("disabledCoinIcon");
    _disabledBackground = Find("disabledBackground");
    _coinIcon = Find("reward/icon");
    subscriptions += _claimButton->OnClick.Subscribe([this] { ClaimButtonClick(); });
}

void AchievementItem::Construct(ClaimAchievementRewardCommand& claimAchievementCommand, IEventsLogger& eventsLogger,
                                AchievementDataProvider& achievementDataProvider) {
    _claimAchievementCommand = &claimAchievementCommand;
    _eventsLogger = &eventsLogger;
    _achievementDataProvider = &achievementDataProvider;
}

void AchievementItem::SetCompleted(bool completed) const {
    _disabledBackground->SetActive(completed);
    _disabledProgress->SetActive(completed);
    _disabledClaimButton->SetActive(completed);
    _disabledCoinIcon->SetActive(completed);
    _claimButton->SetActive(!completed);
    _coinIcon->SetActive(!completed);
    _maskableProgress->SetActive(!completed);
}

// Needs an earlier Draw, which sets the config pointer. The stage is tested first, so no threshold
// is looked up past the last stage.
bool AchievementItem::IsReady() const {
    const auto stages = std::ssize(_cfgData->ConditionData);
    return _savedData.Stage < stages && _savedData.Value >= _cfgData->Threshold(_savedData.Stage);
}

void AchievementItem::Draw(AchievementData savedData, const TaskData& cfgData) {
    _savedData = savedData;
    // Keeps the address, not a copy, so the config must outlive the row's use of it.
    _cfgData = &cfgData;
    const auto stages = std::ssize(cfgData.ConditionData);
    const bool completed = savedData.Stage >= stages;
    const int threshold = cfgData.Threshold(savedData.Stage);
    SetCompleted(completed);

    if (completed) {
        _description->SetTerm("quests.completed");
    } else {
        _description->SetText(cfgData.FormatDescription(GetEngine().localization, savedData.Stage));
    }
    const float fraction = static_cast<float>(savedData.Value) / static_cast<float>(threshold);
    for (MaskableProgress* bar : {_maskableProgress, _disabledProgress}) {
        bar->DrawProgress(fraction);
        bar->DrawLabel(ProgressLabel(savedData.Value, threshold));
    }
    if (completed) {
        _disabledProgress->DrawProgress(1);
        _disabledProgress->DrawLabel(ProgressLabel(threshold, threshold));
    }

    // A completed achievement stands past its last stage and shows the last reward: with 3 stages,
    // stage 3 becomes index 2. If the reward list is shorter than that, the amount is 0 and the
    // icons stay as they were.
    const int stage = std::clamp<int>(savedData.Stage, 0, static_cast<int>(stages) - 1);
    const int amount = stage < std::ssize(cfgData.RewardData) ? cfgData.RewardData[stage].Amount : 0;
    _rewardLabel->SetText(std::to_string(amount));
    if (stage < std::ssize(cfgData.RewardData)) {
        const std::string icon = RewardIconOf(cfgData.RewardData[stage]);
        _coinIcon->Get<Image>().SetSprite(icon);
        _disabledCoinIcon->Get<Image>().SetSprite(icon);
    }
    // Has the last word on the buttons, so it must come after SetCompleted, which turns the
    // disabled button on for a completed row. With a threshold of 10, a value of 7 shows the
    // disabled button and 10 the claim button.
    if (completed) {
        _completeAchievementRoot->SetActive(true);
        _claimButton->SetActive(false);
        _disabledClaimButton->SetActive(false);
    } else {
        const bool ready = savedData.Value >= threshold;
        _completeAchievementRoot->SetActive(false);
        _claimButton->SetActive(ready);
        _disabledClaimButton->SetActive(!ready);
    }
}

void AchievementItem::ClaimButtonClick() {
    _claimAchievementCommand->Execute(*_cfgData, _coinIcon, _coinIcon);
    // The row draws what the record now says, whatever the claim did.
    const AchievementData* saved = _achievementDataProvider->TryGetAchievement(_cfgData->Id);
    Draw(saved ? *saved : _savedData, *_cfgData);
    // Draw has just stored the record, so this tests the stage after the claim: with 3 stages, the
    // event is logged when the record stands at 3.
    if (_savedData.Stage >= std::ssize(_cfgData->ConditionData))
        _eventsLogger->LogEvent(EventType::CompleteAchievement);
}

void AchievementsWindow::OnLoad() {
    BaseWindow::OnLoad();
    _achievementsRect = Find<ScrollView>("list");
    _backButton = Find<Button>("backButton");
    subscriptions += _backButton->OnClick.Subscribe([this] { tasks.Run(BackButtonListener()); });
}

void AchievementsWindow::Construct(AchievementItemMemoryPool& itemMemoryPool,
                                   AchievementDataProvider& achievementDataProvider) {
    _itemMemoryPool = &itemMemoryPool;
    _achievementDataProvider = &achievementDataProvider;
}

void AchievementsWindow::ShowWithData(const std::vector<TaskData>& configs) {
    _listItems.clear();
    _readyToGetRewardItems.clear();
    // Iterates by reference because each row keeps the address of its config; a loop copy would be
    // gone after its pass.
    for (const TaskData& task : configs) {
        const AchievementData* saved = _achievementDataProvider->TryGetAchievement(task.Id);
        AchievementItem& item =
            _itemMemoryPool->Spawn(_achievementsRect->Content().GetNode(), saved ? *saved : AchievementData(), task);
        _listItems.push_back(&item);
        if (item.IsReady()) _readyToGetRewardItems.push_back(static_cast<int>(_listItems.size()) - 1);
    }
    Show();
    if (_readyToGetRewardItems.empty()) {
        _achievementsRect->SetOffset(0);
        return;
    }
    // The pool spawns each row at position zero and leaves its place to the list's column, so the
    // layout is forced before the offset of the first ready row is measured.
    _achievementsRect->GetRect().ForceLayout();
    RectTransform& ready = _listItems[_readyToGetRewardItems.front()]->GetNode().GetRect();
    _achievementsRect->SetOffset(_achievementsRect->OffsetOf(ready));
    _readyToGetRewardItems.erase(_readyToGetRewardItems.begin());
}

Task<> AchievementsWindow::BackButtonListener() {
    co_await HideAwaitable();
    for (AchievementItem* item : std::exchange(_listItems, {})) _itemMemoryPool->Despawn(*item);
}

}  // namespace library::quests
