/*
 * Works out what an absence has earned, shows it in the window and pays it once a claim goes
 * through. ShowWindow closes at once after a short absence; otherwise Calculate fills `offline`,
 * `addedFood` and `addedRefill`, which wait there until Claim calls ApplyReward. A positive
 * `offline` marks an offer as open, and it decides whether a further absence recalculates and
 * whether a claim is accepted.
 */
#include "colony/screens/welcome_back/welcome_back_window_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "core/flow/pop_up_callbacks.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

WelcomeBackWindowController::WelcomeBackWindowController(ScreenFlow& flow, WelcomeBackController& trigger,
                                                         EconomyModelContainer& economy,
                                                         GameResourceProvider& resources, GameAnalytics& analytics,
                                                         GameRemoteConfig& remoteConfig, PopUpCallbacks& popUpCallbacks)
    : flow(&flow),
      trigger(&trigger),
      economy(&economy),
      resources(&resources),
      analytics(&analytics),
      remoteConfig(&remoteConfig),
      popUpCallbacks(&popUpCallbacks) {}

void WelcomeBackWindowController::DoInitialize() {
    subscriptions += View().Claim().OnClaim.Subscribe([this](ClaimKind chosen) { tasks.Run(Claim(chosen)); });
    // A further absence refreshes an open offer, but not while a claim is in progress, so the
    // amounts stay put between the payment and ApplyReward.
    subscriptions += trigger->OnAwayAgain.Subscribe([this] {
        if (offline > 0 && !paying.IsBusy()) Calculate();
    });
}

Task<> WelcomeBackWindowController::ShowWindow() {
    // `offline` is still positive if the window shows again with its offer unpaid; the
    // short-absence check, the delay of the plain claim and the show event are then skipped.
    const bool isBackFromMiniShop = offline > 0;
    if (!isBackFromMiniShop && trigger->SecondsAway() <= WelcomeBackController::ShortestAbsence) {
        trigger->ResetTimer();
        co_return co_await CloseAndReport();
    }
    Calculate();
    if (!isBackFromMiniShop) {
        View().Claim().DelayPlainClaim(economy->WelcomeBackModel().NoThanksDelay());
        analytics->PopUp(PopUpStates::show, Placements::WelcomeBack);
    }
    co_await BaseWindowController::ShowWindow();
}

void WelcomeBackWindowController::Calculate() {
    const WelcomeBackModel& model = economy->WelcomeBackModel();
    offline = trigger->SecondsAway();
    // The cap holds for food only: with a MaxTime of 7200 and 10000 seconds away, food is paid for
    // 7200, while the refill below counts all 10000, up to the room left under its limit.
    const float paid = std::min(model.MaxTime(), offline);
    addedFood = resources->ApplyFoodMultiplier(economy->AntPowerModel().Power() * economy->GrowAntModel().AntCount() *
                                               paid / model.LoweringCoef());

    const SuperNumber refill = resources->GetResourceValue(ResourceType::refill);
    const SuperNumber limit = economy->RefillLimitModel().Limit();
    addedRefill = std::min(economy->RefillSpeedModel().Speed() * offline, limit - refill);

    View().SetAwayTimeData(offline);
    View().SetResourceData((refill / limit).ToFraction(), ((refill + addedRefill) / limit).ToFraction(), addedRefill,
                           addedFood, model.HasExtraTime());
    View().Claim().SetButtonData(static_cast<int>(model.GemMultiplier() * 100),
                                 static_cast<int>(model.AdsMultiplier() * 100), model.Cost());
}

Task<> WelcomeBackWindowController::Claim(ClaimKind chosen) {
    // Held in the coroutine's frame, so the flag stays taken across the awaits below and a second
    // tap meanwhile returns here. If nothing is earned, `offline` keeps its value and the player
    // can choose again.
    const auto claim = paying.TryEnter();
    if (!claim || offline <= 0) co_return;
    const auto earned = co_await flow->PayForClaim(chosen, Placements::WelcomeBack, economy->WelcomeBackModel().Cost());
    if (!earned) co_return;
    ApplyReward(*earned);

    if (chosen == ClaimKind::Plain) {
        analytics->PopUp(PopUpStates::skip, Placements::WelcomeBack);
        if (remoteConfig->isWelcomeBackAdsEnabled && flow->InterReady())
            co_await flow->ShowInterstitial(Placements::WelcomeBack, this);
    }
    co_await CloseAndReport();
}

void WelcomeBackWindowController::ApplyReward(ClaimKind earned) {
    float multiplier = 1;
    if (earned == ClaimKind::Video) multiplier = economy->WelcomeBackModel().AdsMultiplier();
    if (earned == ClaimKind::Gems) multiplier = economy->WelcomeBackModel().GemMultiplier();

    // Read and limited afresh, since the refill can change between Calculate and the end of the
    // payment. The multiplier applies to food alone.
    const SuperNumber refilled = resources->GetResourceValue(ResourceType::refill) + addedRefill;
    resources->SetResource(ResourceType::refill, std::min(refilled, economy->RefillLimitModel().Limit()));
    resources->AddResource(ResourceType::food, addedFood * multiplier);
    offline = 0;
    trigger->ResetTimer();
}

Task<> WelcomeBackWindowController::CloseAndReport() {
    popUpCallbacks->WelcomeClose();
    return Close();
}

}  // namespace colony
