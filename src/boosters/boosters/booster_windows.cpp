/*
 * Runs the booster popups through one shared controller, told apart by a small record that holds
 * the placement name, a way to reach the model and the kind of content to show. `Construct`
 * resolves the model, `DoInitialize` connects the view's events, and each `ShowWindow` pauses the
 * offer and fills the view afresh. An accept or a decline then passes through one busy flag, acts
 * on the model and ends in `CloseWindow`, which lets the offer run again.
 */
#include "boosters/boosters/booster_windows.h"

#include "boosters/boosters/booster_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "core/numbers/number_format.h"
#include "engine/engine.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace boosters {

using Shows = BoosterWindowKind::Shows;

namespace {

// Wraps a getter of the container in a plain function, which fits the function pointer in
// `BoosterWindowKind` and returns the booster as its base type.
template <auto Getter>
BoosterModel& ModelOf(BoosterModelContainer& container) {
    return (container.*Getter)();
}

}  // namespace

AutoClickWindowController::AutoClickWindowController()
    : BoosterWindowOf({"auto_clicker", ModelOf<&BoosterModelContainer::AutoClickModel>, Shows::Times}) {}
BonusFoodWindowController::BonusFoodWindowController()
    : BoosterWindowOf({"extra_food", ModelOf<&BoosterModelContainer::BonusFoodModel>, Shows::Food}) {}
BonusGemsWindowController::BonusGemsWindowController()
    : BoosterWindowOf({"free_gems", ModelOf<&BoosterModelContainer::BonusGemsModel>, Shows::Gems}) {}
FullRefillWindowController::FullRefillWindowController()
    : BoosterWindowOf({"fill_dna", ModelOf<&BoosterModelContainer::FullRefillModel>, Shows::Refill}) {}
FreeGrowWindowController::FreeGrowWindowController()
    : BoosterWindowOf({"growth_button_free", ModelOf<&BoosterModelContainer::FreeGrowModel>, Shows::Times}) {}
AntSpeedWindowController::AntSpeedWindowController()
    : BoosterWindowOf({"speedup_time", ModelOf<&BoosterModelContainer::AntSpeedModel>, Shows::Times}) {}
AntPowerBoosterWindowController::AntPowerBoosterWindowController()
    : BoosterWindowOf({"income_booster", ModelOf<&BoosterModelContainer::AntPowerModel>, Shows::Power}) {}

void BoosterWindow::Construct(BoosterModelContainer& boosters, ScreenFlow& flow, CustomAdsService& ads,
                              GameAnalytics& analytics, GameResourceProvider& resources, VibrationController& vibration,
                              GameAudioController& audio, GameRemoteConfig& remoteConfig) {
    this->boosters = &boosters;
    this->flow = &flow;
    this->ads = &ads;
    this->analytics = &analytics;
    this->resources = &resources;
    this->vibration = &vibration;
    this->audio = &audio;
    this->remoteConfig = &remoteConfig;
    // Needs `kind`, which the constructor has set, and must come before `ShowWindow`, which uses
    // `model` unchecked.
    model = &kind.model(boosters);
}

void BoosterWindow::DoInitialize() {
    subscriptions += View().OnCloseClick.Subscribe([this] { tasks.Run(Reject()); });
    subscriptions += View().OnActivateForAds.Subscribe([this](bool forAds) { tasks.Run(TryActivateBooster(forAds)); });
    // A video may become available or run out while the window is open, so the lock follows the
    // change.
    subscriptions += ads->RewardedVideoAvailabilityChanged.Subscribe([this](bool available) { LockView(available); });
}

Task<> BoosterWindow::ShowWindow() {
    // Stopped before anything is shown; `CloseWindow` is the counterpart that starts the offer
    // again.
    model->PauseOffer(true);
    Fill();
    // Sets the lock from the current state, since the subscription reports only later changes.
    LockView(ads->IsRewardedAvailable());
    View().DelayClose(model->NoThanksDelay());
    co_await WindowController::ShowWindow();
    // Reported after the base class has finished showing the window.
    analytics->PopUp(PopUpStates::show, kind.placement);
}

// Reads the model on each opening, so the amounts, times and price are those of that moment.
void BoosterWindow::Fill() {
    const std::string price = model->Cost().ToLine();
    switch (kind.shows) {
        case Shows::Times:
            View().SetRewardTimes(model->DurationAds(), model->DurationGems(), price);
            break;
        case Shows::Food: {
            const auto& food = boosters->BonusFoodModel();
            View().SetRewards("+" + food.FoodForAds().ToLine(), "+" + food.FoodForGems().ToLine(), price);
            break;
        }
        case Shows::Gems: {
            const auto& gems = boosters->BonusGemsModel();
            // The second button gives its gems for nothing, so no price is passed and the authored
            // text stays.
            View().SetRewards("+" + gems.GemsForAds().ToLine(), "+" + gems.GemsForFree().ToLine(), "");
            break;
        }
        case Shows::Refill:
            View().SetRewardTerm("boosters.fullRefill.fill", price);
            break;
        case Shows::Power: {
            const auto& power = boosters->AntPowerModel();
            // The cast holds because `Shows::Power` is paired with this view type in
            // `AntPowerBoosterWindowController`; another controller using that kind needs the same
            // view.
            auto& view = static_cast<AntPowerBoosterWindowView&>(View());
            // Durations are in seconds and shown in minutes, so 300 becomes 5.
            view.SetRewards("+" + FormatNumber(power.DurationAds() / 60, "0.#") + "m",
                            "+" + FormatNumber(power.DurationGems() / 60, "0.#") + "m", price);
            view.SetDuration(power.Duration(), power.MaxDuration());
            view.SetMultiplier(power.PowerMultiplier());
            break;
        }
    }
}

bool BoosterWindow::HasRoom() const {
    const auto& power = boosters->AntPowerModel();
    // True for the other boosters whatever the ant-power state is. For ant power, time exactly at
    // the cap already counts as full.
    return !IsPower() || power.Duration() < power.MaxDuration();
}

void BoosterWindow::LockView(bool isAvailable) {
    // Also the ant-power window, open while its effect runs, takes a video to add time.
    View().SetButtonLock(!isAvailable || !HasRoom());
}

Task<> BoosterWindow::TryActivateBooster(bool forAds) {
    // The claim lives until the coroutine ends, across its waits, so a second tap or a decline
    // during a video finds the flag taken and does nothing.
    const auto claim = busy.TryEnter();
    // Checked here as well as in `LockView`, because the lock only recolours the video button and
    // does not touch the other one.
    if (!claim || !HasRoom()) co_return;

    if (forAds) {
        if (!ads->IsRewardedAvailable()) co_return;
        analytics->PopUp(PopUpStates::accept, kind.placement);
        // The reward depends on the result: `ActivateBooster` runs only if the call reports true,
        // while the window closes either way.
        if (co_await ads->ShowRewardedAsync(kind.placement)) {
            model->ActivateBooster(true);
            vibration->PlayVibration(HapticType::Success);
            audio->PlayBonusSound();
        }
        // An unwatched video neither grants nor declines: the offer stays up.
        co_return co_await CloseWindow();
    }

    // The free way charges nothing and skips the gem check below.
    if (IsFree()) {
        analytics->PopUp(PopUpStates::accept, kind.placement, PopUpAcceptTypes::free);
        model->ActivateBooster(false);
        co_return co_await CloseWindow();
    }
    // Short of gems, the mini-shop takes this window's place, and its return runs `ShowWindow` again.
    if (!co_await flow->CanPayGems(model->Cost())) co_return;
    // From here to the grant there is no wait, so the charge and the booster come in one
    // uninterrupted run.
    analytics->PopUp(PopUpStates::accept, kind.placement, PopUpAcceptTypes::gems);
    resources->SubtractResource(ResourceType::gem, model->Cost());
    model->ActivateBooster(false);
    vibration->PlayVibration(HapticType::Success);
    audio->PlayBonusSound();
    co_await CloseWindow();
}

Task<> BoosterWindow::Reject() {
    // A decline during a pending video would close the window twice.
    const auto claim = busy.TryEnter();
    if (!claim) co_return;

    // Declining ant power just closes its window: the model is not told, so no rejection is
    // recorded for a booster that may be running.
    if (!IsPower()) model->Reject();
    co_await CloseWindow();
    analytics->PopUp(PopUpStates::skip, kind.placement);
    // Comes after the close has been awaited, so the interstitial does not start over a popup that
    // is still closing.
    if (remoteConfig->isNoThanksInterEnabled) co_await flow->ShowInterstitial(Placements::NoThanks, nullptr);
}

// Not a coroutine itself: the offer resumes as soon as this is called, and the caller awaits the
// task that `Close` returns.
Task<> BoosterWindow::CloseWindow() {
    model->PauseOffer(false);
    return Close();
}

}  // namespace boosters
