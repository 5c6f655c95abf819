/*
 * Pays out a finished fight and leads on to the next one, with one flow driven by a table of
 * settings for each outcome. The controller shows the model's reward in the view, waits for a
 * claim, settles its price or its ad, and only then pays and sets up the next battle. Model and
 * controller of an outcome read the same settings, so the factors offered and the factors paid
 * agree. A busy flag and a claimed flag together keep a showing to one payment, even when the
 * window is hidden and shown again halfway through a claim.
 */
#include "battle/screens/results/battle_result_windows.h"

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_game_constants.h"
#include "battle/flow/battle_levels.h"
#include "battle/flow/battle_main_interfaces.h"
#include "battle/flow/battle_main_model.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/claim_buttons_view.h"
#include "colony/screens/common/flying_icons.h"
#include "colony/screens/common/screen_flow.h"
#include "core/audio/game_audio_controller.h"
#include "core/windows/window_commands.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace battle {

using colony::ClaimKind;
using Constants = BattleGameConstants;

const BattleResultKind BattleVictoryNormalWindowController::Kind = {
    .placement = Placements::BattleModeWinPopup,
    .adsMultiplier = Constants::NORMAL_REWARD_WITH_ADS_MULTIPLIER,
    .gemMultiplier = Constants::NORMAL_REWARD_WITH_GEM_MULTIPLIER,
    .gemCost = Constants::NORMAL_GEMS_FOR_MULTIPLY_REWARD,
    .plainDelay = 2,
    .plainAfterInterstitial = true,
    .isVictory = true,
    .haptic = HapticType::Success,
};
// With both gem fields at 0 there is no gem claim, and the plain claim comes without a wait or an
// interstitial.
const BattleResultKind BattleVictoryBossWindowController::Kind = {
    .placement = Placements::BattleModeWinPopup,
    .adsMultiplier = Constants::BOSS_REWARD_WITH_ADS_MULTIPLIER,
    .gemMultiplier = 0,
    .gemCost = 0,
    .plainDelay = 0,
    .plainAfterInterstitial = false,
    .isVictory = true,
    .haptic = HapticType::Success,
};
const BattleResultKind BattleLoseWindowController::Kind = {
    .placement = Placements::BattleModeLosePopup,
    .adsMultiplier = Constants::LOSE_REWARD_WITH_ADS_MULTIPLIER,
    .gemMultiplier = Constants::LOSE_REWARD_WITH_GEM_MULTIPLIER,
    .gemCost = Constants::LOSE_GEMS_FOR_MULTIPLY_REWARD,
    .plainDelay = 2,
    .plainAfterInterstitial = true,
    .isVictory = false,
    .haptic = HapticType::Failure,
};

// The model keeps a reference to the settings, not a copy. That holds because Kind is a static
// member and outlives every window.
BattleVictoryNormalWindowModel::BattleVictoryNormalWindowModel(const IBattleMainModelInfo& info,
                                                               BattleCurrencyProgressModel& currency,
                                                               GameResourceProvider& resources)
    : BattleResultWindowModel(BattleVictoryNormalWindowController::Kind, info, currency, resources) {}

BattleVictoryBossWindowModel::BattleVictoryBossWindowModel(const IBattleMainModelInfo& info,
                                                           BattleCurrencyProgressModel& currency,
                                                           GameResourceProvider& resources)
    : BattleResultWindowModel(BattleVictoryBossWindowController::Kind, info, currency, resources) {}

BattleLoseWindowModel::BattleLoseWindowModel(const IBattleMainModelInfo& info, BattleCurrencyProgressModel& currency,
                                             GameResourceProvider& resources)
    : BattleResultWindowModel(BattleLoseWindowController::Kind, info, currency, resources) {}

// Nothing is cached, so the answer follows the battle's present state. A caller that needs a fixed
// amount must take it before the next battle is loaded.
SuperNumber BattleResultWindowModel::Reward() const {
    return info.GenerateReward().reward;
}

bool BattleResultWindowModel::IsGems() const {
    return info.GenerateReward().resourceType == ResourceType::gem;
}

SuperNumber BattleResultWindowModel::RewardFor(ClaimKind claim) const {
    switch (claim) {
        case ClaimKind::Video:
            return AdsReward();
        case ClaimKind::Gems:
            return GemReward();
        // A plain claim falls out of the switch to the unmultiplied reward. With a reward of 100
        // and an adsMultiplier of 3, Video gives 300 and Plain gives 100.
        case ClaimKind::Plain:
            break;
    }
    return Reward();
}

SuperNumber BattleResultWindowModel::Credited(SuperNumber reward) const {
    // The floor of 1 keeps a low multiplier from shrinking the number: 200 sugar at 1.5 shows as
    // 300, at 0.5 still as 200. This is for display; ApplyReward hands AddCurrency the unscaled
    // reward.
    return IsGems() ? reward : reward * std::max(1.f, currency.Multiplier());
}

void BattleResultWindowModel::ApplyReward(SuperNumber reward) {
    if (IsGems()) {
        resources.AddResource(ResourceType::gem, reward);
    } else {
        currency.AddCurrency(reward);
    }
}

void BattleResultWindowView::OnLoad() {
    claim = Find<colony::ClaimButtonsView>("claim");
    canvasGroup = Find<CanvasGroup>("frame");
    rewardText = Find<Text>("reward");
    sugarText = Find<Text>("sugarCounter/amount");
    showcase = Find("showcase");
    sugarIcon = Find("sugarCounter/icon");
    gemIcon = Find("gems/icon");
    flyingSugar = Find<colony::FlyingIcons>("flyingSugar");
    flyingGems = Find<colony::FlyingIcons>("flyingGems");
}

void BattleResultWindowView::SetReward(SuperNumber reward, bool gems) {
    // Remembered for AnimateClaim, which picks the icons and their target by it, so the reward
    // must be set before a claim is animated.
    isGems = gems;
    rewardText->SetParameter("v", reward.ToLine());
    Find("showcase/sugar")->SetActive(!gems);
    Find("showcase/gem")->SetActive(gems);
}

void BattleResultWindowView::SetSugar(SuperNumber sugar) {
    sugarText->SetText(sugar.ToLine());
}

void BattleResultWindowView::SetViewInteractable(bool isInteractable) {
    BaseWindowView::SetViewInteractable(isInteractable);
    canvasGroup->interactable = isInteractable;
}

Task<> BattleResultWindowView::AnimateClaim(int rewardCount) {
    // At least one icon flies even for a count of 0, and a large count stops at 50.
    const int count = std::clamp(rewardCount, 1, 50);
    return isGems ? flyingGems->Fly(count, showcase, gemIcon) : flyingSugar->Fly(count, showcase, sugarIcon);
}

void BattleResultWindowController::Construct(colony::ScreenFlow& flow, ShowWindowCommandProvider& showWindow,
                                             CustomAdsService& ads, GameAnalytics& analytics,
                                             IBattleMainController& battle, IBattleLevelInfo& levelInfo,
                                             BattleCurrencyProgressModel& currency, VibrationController& vibration,
                                             GameAudioController& audio, colony::IPopupProvider& popups) {
    this->flow = &flow;
    this->showWindow = &showWindow;
    this->ads = &ads;
    this->analytics = &analytics;
    this->battle = &battle;
    this->levelInfo = &levelInfo;
    this->currency = &currency;
    this->vibration = &vibration;
    this->audio = &audio;
    this->popups = &popups;
}

void BattleResultWindowController::DoInitialize() {
    // The click handler cannot wait, so the claim runs as a task of this window.
    subscriptions += View().Claim().OnClaim.Subscribe([this](ClaimKind chosen) { tasks.Run(Claim(chosen)); });
}

Task<> BattleResultWindowController::ShowWindow() {
    // The mini-shop hides this window for a moment; its return is no new opening.
    const bool isReturn = claiming.IsBusy();
    // On a return, the claim that opened the mini-shop is still waiting. Clearing isClaimed,
    // restarting the plain claim's delay or reporting the popup again would treat that same
    // showing as a new one.
    if (!isReturn) {
        isClaimed = false;
        // The scaled amount is shown here, while Claim later pays from the unscaled one.
        View().SetReward(model->Credited(model->Reward()), model->IsGems());
        View().SetSugar(currency->SoftCurrency());
        View().Claim().SetButtonData(kind.gemMultiplier, kind.adsMultiplier, kind.gemCost);
        View().Claim().DelayPlainClaim(kind.plainDelay);
        if (!kind.isVictory) analytics->BattleModeFailFight(currency->SoftCurrency().ToLine(), levelInfo->Level());
        analytics->PopUp(PopUpStates::show, kind.placement);
        if (kind.isVictory) audio->PlayVictorySound();
    }
    // Done on a return too, since Claim locked the view before the mini-shop came up. Taps made
    // then are still turned away by the busy flag.
    View().SetViewInteractable(true);
    co_await WindowController::ShowWindow();
}

Task<> BattleResultWindowController::Claim(ClaimKind chosen) {
    const auto claim = claiming.TryEnter();  // A second tap must not pay twice.
    // The busy flag stops a tap during a claim; isClaimed stops one that comes after a paid claim
    // has ended.
    if (!claim || isClaimed) co_return;
    View().SetViewInteractable(false);
    // Covers each way out that earned nothing, such as a missing video or a cancelled payment, so
    // the player can choose again. After a paid claim the view stays locked until the next
    // ShowWindow.
    const ScopeExit unlock([this] {
        if (!isClaimed) View().SetViewInteractable(true);
    });

    // What was earned may differ from what was chosen, and is empty when the payment fell through.
    // The reward goes by this value, not by the button.
    std::optional<ClaimKind> earned = chosen;
    if (chosen == ClaimKind::Plain) {
        analytics->PopUp(PopUpStates::skip, kind.placement);
        if (kind.plainAfterInterstitial) co_await ShowInterstitial();
    } else {
        if (chosen == ClaimKind::Video && !ads->IsRewardedAvailable(kind.placement)) co_return;
        earned = co_await flow->PayForClaim(chosen, kind.placement, kind.gemCost);
    }
    if (!earned) co_return;
    // Set before the first wait of the payout, so that from here on the view is not unlocked and
    // no other claim gets through.
    isClaimed = true;
    co_await ClaimRewardAndContinue(model->RewardFor(*earned));
}

Task<> BattleResultWindowController::ShowInterstitial() {
    // With no interstitial shown, the popup is left out as well. Claim ignores the difference and
    // pays the plain reward either way.
    if (!co_await ads->ShowInterstitialAsync(kind.placement)) co_return;
    // Here the no-ads popup follows every interstitial, due or not.
    ads->ResetInterstitialCounter();
    co_await popups->ShowNoAdsPopup(this);
}

// The amount arrives by value, worked out before LoadNextBattle or RestoreBattle can change what
// the model would report. The order matters: icons land, the reward is added, the counter is
// refreshed while the window is still up, and the battle changes only after it has closed.
Task<> BattleResultWindowController::ClaimRewardAndContinue(SuperNumber reward) {
    co_await View().AnimateClaim(10);
    model->ApplyReward(reward);
    View().SetSugar(currency->SoftCurrency());
    co_await CloseAndShowPrevious();
    if (kind.isVictory) {
        battle->LoadNextBattle();
    } else {
        battle->RestoreBattle();
    }
    // The battle window opens after the battle has been set up, and only if the flow has it. The
    // haptic plays in either case, once any opening is over.
    if (flow->Has<BattleGameWindowController>()) co_await showWindow->Create().Execute<BattleGameWindowController>();
    vibration->PlayVibration(kind.haptic);
}

}  // namespace battle
