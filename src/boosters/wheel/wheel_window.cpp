/*
 * Runs the wheel's window from spin to payout. TrySpin takes gems if asked, draws the prize and
 * starts the view turning; the spinner's event leads to SpinComplete, which shows the result, and
 * the player's choice there leads to Claim, which pays. The prize is settled before the wheel
 * moves, so the animation only reveals it. Two guards share the work: busy covers a coroutine that
 * is waiting, while isSpinning and currentPrize cover the time between TrySpin and the end of
 * Claim.
 */
#include "boosters/wheel/wheel_window.h"

#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/wheel/wheel_prize_activator.h"
#include "boosters/wheel/wheel_spinner.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/pop_up_callbacks.h"
#include "core/haptics/vibration_controller.h"
#include "engine/engine.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace boosters {

using colony::ClaimKind;

WheelOfFortuneWindowController::WheelOfFortuneWindowController(
    WheelWindowModel& model, WheelPrizeActivator& activator, AntWithChestBonusModel& chest, SkinsModel& skins,
    ScreenFlow& flow, CustomAdsService& ads, GameAnalytics& analytics, GameResourceProvider& resources,
    VibrationController& vibration, GameAudioController& audio, PopUpCallbacks& popUpCallbacks, Random& random)
    : model(&model),
      activator(&activator),
      chest(&chest),
      skins(&skins),
      flow(&flow),
      ads(&ads),
      analytics(&analytics),
      resources(&resources),
      vibration(&vibration),
      audio(&audio),
      popUpCallbacks(&popUpCallbacks),
      random(&random) {}

void WheelOfFortuneWindowController::DoInitialize() {
    WheelOfFortuneWindowView& view = View();
    subscriptions += view.OnCloseClick.Subscribe([this] { Reject(); });
    // The spin and claim handlers are coroutines, so they go through tasks, and further taps can
    // arrive while they wait.
    subscriptions += view.OnSpinForGems.Subscribe([this](bool forGems) { tasks.Run(TrySpin(forGems)); });
    subscriptions += view.OnFakeSpin.Subscribe([this] { FakeSpin(); });
    subscriptions += view.Spinner().OnSpinComplete.Subscribe([this](bool forGems) { SpinComplete(forGems); });
    subscriptions += view.Result().OnClaim.Subscribe([this](ClaimKind chosen) { tasks.Run(Claim(chosen)); });
    subscriptions += ads->RewardedVideoAvailabilityChanged.Subscribe([this](bool available) { LockView(available); });
    subscriptions += model->OnModelUpdate.Subscribe([this] { UpdateView(); });
    subscriptions += model->OnCooldownUpdate.Subscribe([this](const std::string& text) { View().SetTimer(text); });
}

Task<> WheelOfFortuneWindowController::ShowWindow() {
    // Back from the mini-shop with a prize still to take: the wheel stays as it was.
    const bool isBackWithPrize = currentPrize != nullptr;
    // A fresh opening resets everything; a return must not, because the prizes and the shown
    // result belong to the draw already made.
    if (!isBackWithPrize) {
        isSpinning = false;
        prizes = model->Prizes().GetPrizes();
        View().SetParameters(prizes, *model, *activator);
        View().Result().Hide();
        View().ShowTutorial(!model->IsTutorComplete());
        closeDue = false;
        RefreshClose();
    }
    // Comes after the prizes are fetched, because the spin lock is worked out from them.
    UpdateView();
    LockView(ads->IsRewardedAvailable());
    co_await BaseWindowController::ShowWindow();
    // The showing was reported and the pause for the close button begun on the first opening.
    if (isBackWithPrize) co_return;
    analytics->PopUp(PopUpStates::show, Placements::WheelWindow);
    co_await tasks.Delay(model->NoThanksDelay());
    // If a spin began during the pause, the flag is set but the button stays hidden until Claim
    // refreshes it.
    closeDue = true;
    RefreshClose();
}

void WheelOfFortuneWindowController::RefreshClose() {
    // Closing is refused while a spin runs or its prize waits, so the button is not offered then.
    View().ShowClose(closeDue && !IsBusy());
}

void WheelOfFortuneWindowController::UpdateView() {
    View().SetTimer(model->Cooldown());
    View().UpdateSpins(*model);
    // Gems are offered only once the spins have run out.
    View().ShowGemButton(model->Spins() <= 0);
    View().ShowTimer(model->IsOnCooldown());
    View().LockSpins(!CanPayAny());
}

void WheelOfFortuneWindowController::LockView(bool isAvailable) {
    // Only the result's button depends on a video being available; spinning does not.
    View().Result().SetButtonLock(!isAvailable);
}

void WheelOfFortuneWindowController::FakeSpin() {
    // Checked before the tutorial is marked complete, so a tap that cannot start a spin during
    // another one changes nothing.
    if (IsBusy()) return;
    model->CompleteTutor();
    View().ShowTutorial(false);
    tasks.Run(TrySpin(false));
}

bool WheelOfFortuneWindowController::CanPay(const WheelPrizeConfig& prize) const {
    return activator->CanPay(prize);
}

bool WheelOfFortuneWindowController::CanPayAny() const {
    // False for an empty list too, so a wheel without prizes keeps its spins locked.
    return std::any_of(prizes.begin(), prizes.end(), [this](const WheelPrizeConfig* prize) { return CanPay(*prize); });
}

WheelPrizeConfig* WheelOfFortuneWindowController::DrawPrize() {
    // A prize that would give nothing is never drawn: another sector's stands in.
    const int sector = DrawSector(prizes, *random, [this](const WheelPrizeConfig& prize) { return CanPay(prize); });
    if (sector < 0) return nullptr;
    WheelPrizeConfig& prize = *prizes[static_cast<std::size_t>(sector)];
    // Written into the database's own entry, and before the view and the result read it. Each draw
    // of a skin prize sets it anew, so the value is good for the current prize only.
    if (prize.type == PrizeType::Skin) prize.AntSkinPrize = chest->GetCardType();
    return &prize;
}

// Null also for prizes of other types, so the caller can pass the result on without checking the
// type.
const SkinsModel::SkinSettings* WheelOfFortuneWindowController::PrizeSkin(const WheelPrizeConfig& prize) const {
    if (prize.type != PrizeType::Skin) return nullptr;
    const SkinProgress* progress = skins->Progress(prize.AntSkinPrize);
    // With every free skin won there is no skin for the card to go to.
    return progress && progress->IsLocked() ? skins->FindSettings(prize.AntSkinPrize) : nullptr;
}

Task<> WheelOfFortuneWindowController::TrySpin(bool forGems) {
    // A second tap while the wheel turns, or before its prize is taken, would pay and draw again.
    const auto claim = busy.TryEnter();
    // Where no prize can pay, the spin is not taken.
    if (!claim || IsBusy() || !CanPayAny()) co_return;
    if (forGems) {
        // A refusal leaves before anything is taken or drawn.
        if (!co_await flow->CanPayGems(model->SpinCost())) co_return;
        resources->SubtractResource(ResourceType::gem, model->SpinCost());
    }
    WheelPrizeConfig* drawn = DrawPrize();
    if (!drawn) co_return;
    WheelPrizeConfig& prize = *drawn;
    // Both are set before RefreshClose, which reads them through IsBusy to hide the close button.
    currentPrize = &prize;
    isSpinning = true;
    RefreshClose();
    View().SpinWheel(prize, forGems);
    analytics->PopUp(PopUpStates::accept, Placements::WheelWindow,
                     forGems ? PopUpAcceptTypes::gems : PopUpAcceptTypes::free);
}

void WheelOfFortuneWindowController::SpinComplete(bool forGems) {
    // The window stays busy after this, because currentPrize is still set; clearing the flag is
    // what lets Claim through.
    isSpinning = false;
    // A free spin is taken when the wheel stops, whereas gems were taken before it started. The
    // model's update then refreshes the counter and buttons through UpdateView.
    if (!forGems) model->SpendSpin();
    if (!currentPrize) return;
    // The amount is the one before any multiplier, since the player has yet to choose how to
    // claim.
    View().Result().SetPrize(*currentPrize, *model, activator->Amount(*currentPrize), PrizeSkin(*currentPrize));
    View().Result().Show();
}

Task<> WheelOfFortuneWindowController::Claim(ClaimKind chosen) {
    const auto claim = busy.TryEnter();
    // Refuses a claim with nothing to take or while the wheel still turns; the flag stops a second
    // tap from paying the same prize twice during a video or a gem check.
    if (!claim || !currentPrize || isSpinning) co_return;
    WheelPrizeConfig& prize = *currentPrize;

    if (chosen == ClaimKind::Plain) {
        activator->ActivatePrize(prize, 1);
        analytics->PopUp(PopUpStates::skip, Placements::WheelRewardWindow);
    } else if (chosen == ClaimKind::Video) {
        // Leaves with currentPrize still set, so the result stays up and the player can choose
        // another way to claim. A failed gem check below does the same.
        if (!ads->IsRewardedAvailable()) co_return;
        analytics->PopUp(PopUpStates::accept, Placements::WheelRewardWindow);
        // A video that was not watched forfeits the prize.
        if (co_await ads->ShowRewardedAsync(Placements::WheelRewardWindow)) {
            activator->ActivatePrize(prize, model->AdsMultiplier());
            vibration->PlayVibration(HapticType::Success);
            audio->PlayBonusSound();
        }
    } else {
        if (!co_await flow->CanPayGems(model->MultiplierCost())) co_return;
        analytics->PopUp(PopUpStates::accept, Placements::WheelRewardWindow, PopUpAcceptTypes::gems);
        // Gems are taken only after the check has passed, and the prize is paid straight after
        // with no wait in between.
        resources->SubtractResource(ResourceType::gem, model->MultiplierCost());
        activator->ActivatePrize(prize, model->GemMultiplier());
        vibration->PlayVibration(HapticType::Success);
        audio->PlayBonusSound();
    }
    // Cleared before RefreshClose, which would otherwise still find the window busy and keep the
    // close button hidden.
    currentPrize = nullptr;
    View().Result().Hide();
    RefreshClose();
}

void WheelOfFortuneWindowController::Reject() {
    // Closing in mid-spin would abandon a spin that has been paid for.
    if (IsBusy() || busy.IsBusy()) return;
    analytics->PopUp(PopUpStates::skip, Placements::WheelWindow);
    popUpCallbacks->WheelClose();
    tasks.Run(Close());
}

}  // namespace boosters
