/*
 * Offers a booster for gems or for a video, and activates it once it is paid for. The base
 * controller runs the whole offer: it labels the claim buttons, takes the answer, has ScreenFlow
 * collect the payment, activates the booster and closes. The three derived controllers supply only
 * the booster, the reward's text and the activation. Both answers share the flag isActivated, so
 * one of them at a time can run.
 */
#include "battle/screens/boosters/battle_booster_windows.h"

#include "battle/powerups/battle_booster_models.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "colony/screens/common/claim_buttons_view.h"
#include "colony/screens/common/screen_flow.h"
#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "engine/ui/canvas.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace battle {

using colony::ClaimKind;

// For example, 1 picks the first term, 3 the second, and 0 or 5 the last.
std::string CountTerm(int count, const char* one, const char* few, const char* many) {
    if (count == 1) return one;
    return count >= 2 && count <= 4 ? few : many;
}

void BattleBoosterWindowView::OnLoad() {
    claim = Find<colony::ClaimButtonsView>("claim");
    canvasGroup = Find<CanvasGroup>("frame");
}

void BattleBoosterWindowView::SetViewInteractable(bool isInteractable) {
    BaseWindowView::SetViewInteractable(isInteractable);
    canvasGroup->interactable = isInteractable;
}

// Services arrive here and not in the constructor, so a derived controller's constructor needs
// only its placement and what is its own, as the sugar one does with the army. It has to run
// before the window is shown, as the pointers are used unchecked.
void BattleBoosterWindowController::Construct(BattleBoosterModelContainer& boosters, colony::ScreenFlow& flow,
                                              GameAnalytics& analytics, VibrationController& vibration,
                                              GameAudioController& audio, GameRemoteConfig& remoteConfig) {
    this->boosters = &boosters;
    this->flow = &flow;
    this->analytics = &analytics;
    this->vibration = &vibration;
    this->audio = &audio;
    this->remoteConfig = &remoteConfig;
}

void BattleBoosterWindowController::DoInitialize() {
    subscriptions += View().Claim().OnClaim.Subscribe([this](ClaimKind chosen) {
        // Plain is the refusal. Of the two paid kinds, the comparison gives true for the video and
        // false for gems.
        tasks.Run(chosen == ClaimKind::Plain ? Reject() : TryActivateBooster(chosen == ClaimKind::Video));
    });
}

Task<> BattleBoosterWindowController::ShowWindow() {
    // Back from the mini-shop, the offer stands as it was.
    if (!isActivated) {
        const RewardText gems = Reward(false);
        const RewardText video = Reward(true);
        View().Claim().SetButtonLabels(gems.term, gems.value, video.term, video.value, Booster().Cost());
        View().Claim().DelayPlainClaim(Booster().NoThanksDelay());
        analytics->PopUp(PopUpStates::show, placement);
    }
    co_await WindowController::ShowWindow();
}

Task<> BattleBoosterWindowController::TryActivateBooster(bool forAds) {
    if (std::exchange(isActivated, true)) co_return;  // A second tap must not buy twice.
    // The gem price goes along for either kind of claim.
    const auto earned =
        co_await flow->PayForClaim(forAds ? ClaimKind::Video : ClaimKind::Gems, placement, Booster().Cost());
    // An empty result means nothing was paid. The window stays open, and clearing the flag lets
    // the player choose again.
    if (!earned) {
        isActivated = false;
        co_return;
    }
    // A claim can also come back as plain: then nothing is activated, but the window still closes.
    if (*earned != ClaimKind::Plain) {
        Activate(forAds);
        vibration->PlayVibration(HapticType::Success);
        audio->PlayBonusSound();
    }
    co_await Close();
    // Cleared only after the close, so taps during it do nothing, and the next show is a fresh
    // offer with new labels.
    isActivated = false;
}

Task<> BattleBoosterWindowController::Reject() {
    // The same flag as for a purchase, so a refusal is ignored while a payment is under way.
    if (std::exchange(isActivated, true)) co_return;
    co_await Close();
    isActivated = false;
    analytics->PopUp(PopUpStates::skip, placement);
    // Runs after the close, so the advert does not come up over the offer, and only if the remote
    // config allows it.
    if (remoteConfig->isNoThanksInterEnabled) co_await flow->ShowInterstitial(Placements::NoThanks, nullptr);
}

BattleAntCountBoosterController::BattleAntCountBoosterController()
    : BattleBoosterWindowController(Placements::BattleModeGetExtraAnts) {}

const BasicBattleBooster& BattleAntCountBoosterController::Booster() const {
    return boosters->ExtraAntModel();
}

BattleBoosterWindowController::RewardText BattleAntCountBoosterController::Reward(bool forAds) const {
    const auto& model = boosters->ExtraAntModel();
    // The same choice between video and gems is passed to Activate, so label and reward come from
    // the same side of the model.
    const int count = forAds ? model.AdsReward() : model.GemReward();
    return {CountTerm(count, "1_ant", "2-4_ants", "5_ants"), std::to_string(count)};
}

void BattleAntCountBoosterController::Activate(bool forAds) {
    boosters->ExtraAntModel().ActivateBooster(forAds);
}

BattleStrengthBoosterController::BattleStrengthBoosterController()
    : BattleBoosterWindowController(Placements::BattleModeGetStrength) {}

const BasicBattleBooster& BattleStrengthBoosterController::Booster() const {
    return boosters->AntStrengthModel();
}

BattleBoosterWindowController::RewardText BattleStrengthBoosterController::Reward(bool forAds) const {
    const auto& model = boosters->AntStrengthModel();
    // Here the count is of battles, not of units.
    const int count = forAds ? model.AdsReward() : model.GemReward();
    return {CountTerm(count, "v_battle", "2-4_battle", "5_battles"), std::to_string(count)};
}

void BattleStrengthBoosterController::Activate(bool forAds) {
    boosters->AntStrengthModel().ActivateBooster(forAds);
}

BattleSugarBoosterController::BattleSugarBoosterController(PlayerUpgradeProgressModel& army)
    : BattleBoosterWindowController(Placements::BattleModeFreeSugar), playerNestProgressModel(&army) {}

const BasicBattleBooster& BattleSugarBoosterController::Booster() const {
    return boosters->ExtraSugarModel();
}

BattleBoosterWindowController::RewardText BattleSugarBoosterController::Reward(bool forAds) const {
    const auto& model = boosters->ExtraSugarModel();
    const float factor = forAds ? model.AdsMultiplier() : model.GemMultiplier();
    // The amount follows the army's highest price: at a price of 200 and a factor of 1.5 the label
    // reads 300. It is worked out when the offer is shown.
    return {"", (playerNestProgressModel->HighestPrice() * factor).ToLine()};
}

void BattleSugarBoosterController::Activate(bool forAds) {
    boosters->ExtraSugarModel().ActivateBooster(forAds);
}

}  // namespace battle
