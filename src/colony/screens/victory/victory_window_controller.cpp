/*
 * Runs the end of a level as one sequence: offer the bonus, fly and pay the gems, show an
 * interstitial if one is ready, start the next level, wait for it and close. OfferBonus opens the
 * window and settles the amount, and ShowWindow does the rest. The busy flag keeps a second
 * showing from paying twice.
 */
#include "colony/screens/victory/victory_window_controller.h"

#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/world/ant_world_controller.h"
#include "core/haptics/vibration_controller.h"
#include "engine/async/when.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace colony {

VictoryWindowController::VictoryWindowController(ScreenFlow& flow, AntWorldController& world,
                                                 GameResourceProvider& resources, CustomAdsService& ads,
                                                 GameRemoteConfig& remoteConfig, GameAnalytics& analytics,
                                                 VibrationController& vibration)
    : flow(&flow),
      world(&world),
      resources(&resources),
      ads(&ads),
      remoteConfig(&remoteConfig),
      analytics(&analytics),
      vibration(&vibration) {}

Task<> VictoryWindowController::ShowWindow() {
    auto claim = running.TryEnter();
    // Shown again by a window that had hidden it, it must not offer a second bonus.
    if (!claim) co_return co_await BaseWindowController::ShowWindow();

    const SuperNumber bonus = co_await OfferBonus();
    co_await View().AnimateClaim(bonus);
    resources->AddResource(ResourceType::gem, bonus);
    if (flow->InterReady()) co_await flow->ShowInterstitial(Interstitial::ElementCompleted, this);

    world->StartLevel();
    // The wait is only for a level still loading. If StartLevel has already finished the job,
    // OnLevelLoaded has been raised and waiting for it here could hang the window.
    if (!world->IsLoaded()) {
        View().ShowLoading();
        co_await WhenRaised(world->OnLevelLoaded);
    }
    claim.reset();
    vibration->PlayVibration(HapticType::Success);
    co_await Close();
}

Task<SuperNumber> VictoryWindowController::OfferBonus() {
    // Keeps the video button up to date while the player decides; the subscription ends once a
    // choice is made.
    Subscription availability = ads->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool available) { View().SetRewardedAvailable(available); });
    const SuperNumber gems = remoteConfig->elementCompletedGems;
    View().Init(gems, remoteConfig->elementCompletedMultiplier);
    // Read once, so that the show and skip events both follow what was on offer at the opening,
    // even if availability changes later.
    const bool offered = ads->IsRewardedAvailable(Rewarded::ElementCompleted);
    View().SetRewardedAvailable(offered);
    if (offered) analytics->PopUp(PopUpStates::show, Rewarded::ElementCompleted);

    // The window opens only now, with its amounts and button state already set.
    co_await BaseWindowController::ShowWindow();
    const bool wantsVideo = co_await View().WaitButtons();
    availability.Reset();

    if (wantsVideo) {
        analytics->PopUp(PopUpStates::accept, Rewarded::ElementCompleted);
        // With 10 gems and a multiplier of 3, a watched video returns 30. If the video fails,
        // control falls through to the plain 10.
        if (co_await ads->ShowRewardedAsync(Rewarded::ElementCompleted))
            co_return gems * remoteConfig->elementCompletedMultiplier;
    }
    if (offered) analytics->PopUp(PopUpStates::skip, Rewarded::ElementCompleted);
    co_return gems;
}

}  // namespace colony
