/*
 * Runs one full-screen ad at a time as a coroutine. A show claims the shared flag, checks the
 * remote rules, waits in `Show` until the adapter reports a close or a failure, and then tells
 * analytics. The times that shows record feed the waits in `InterstitialAvailable`. `Initialize`
 * sets the start time for one of those waits, so it has to run before interstitials are asked
 * about.
 */
#include "services/ads/ads_service.h"

#include "core/flow/game_clock.h"
#include "engine/async/completion.h"
#include "engine/host/device.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace services {

AdsService::AdsService(IAdsAdapter& adsAdapter, GameRemoteConfig& gameRemoteConfig, GameAnalytics& gameAnalytics,
                       GameClock& clock, IDevice& device, Log& log)
    : adsAdapter(adsAdapter),
      gameRemoteConfig(gameRemoteConfig),
      gameAnalytics(gameAnalytics),
      clock(clock),
      device(device),
      log(log) {
    subscriptions += adsAdapter.RewardedVideoAvailabilityChangedEvent.Subscribe(std::ref(OnRewardedVideoAvailability));
    subscriptions += adsAdapter.InterstitialAdReadyEvent.Subscribe(std::ref(OnInterstitialReady));
    subscriptions += adsAdapter.BannerShowEvent.Subscribe(std::ref(OnBannerLoad));
    subscriptions += adsAdapter.BannerFailEvent.Subscribe(std::ref(OnBannerFailLoad));
}

void AdsService::Initialize() {
    startAppDateTime = clock.LocalNow();
}

bool AdsService::RewardedAvailable(std::string_view placement) const {
    return gameRemoteConfig.rewardedEnabled && gameRemoteConfig.RewardedPlacements.HasPlacement(placement);
}

bool AdsService::RewardedAvailable() const {
    return gameRemoteConfig.rewardedEnabled && adsAdapter.IsRewardedAvailable();
}

bool AdsService::InterstitialAvailable(std::string_view placement) const {
    const GameRemoteConfig& rules = gameRemoteConfig;
    const DateTime now = clock.LocalNow();
    // A wait is over at its exact length: with 60 seconds after an interstitial, 59 refuses and 60
    // allows. `WelcomeBack` skips the wait after the start, and `UpgradeButton` needs its own
    // switch as well.
    return rules.interEnabled && rules.InterPlacements.HasPlacement(placement) &&
           now - lastInterDateTime >= rules.interTimeoutAfterInter &&
           now - lastRewardedDateTime >= rules.interTimeoutAfterReward &&
           (placement == Placements::WelcomeBack || now - startAppDateTime >= rules.interTimeoutAfterOpenApp) &&
           (placement != Placements::UpgradeButton || rules.isUpgradeInterEnabled);
}

bool AdsService::BannerAvailable() const {
    return gameRemoteConfig.bannerEnabled;
}

Task<bool> AdsService::ShowInterstitialAwaitable(std::string placement) {
    // The claim is a local of the coroutine, so it is held across the wait below and refuses a
    // second show of either kind.
    const auto claim = showing.TryEnter();
    if (!claim || !InterstitialAvailable(placement)) co_return false;
    if (!adsAdapter.IsInterstitialReady() && device.IsReachable()) adsAdapter.LoadInterstitial();
    // Asked again because the load may have finished at once. With nothing ready the show still
    // goes ahead, and the adapter's failure ends it.
    if (adsAdapter.IsInterstitialReady()) gameAnalytics.TrackAdAnalytics(Events::InterstitialStart, placement);

    const auto error = co_await Show(&IAdsAdapter::ShowInterstitial, &adsAdapter.InterstitialAdCloseEvent,
                                     &adsAdapter.InterstitialAdFailEvent);
    if (error) {
        gameAnalytics.TrackAdAnalytics(Events::InterstitialFail, placement, {{Parameters::FailReason, *error}});
        co_return false;
    }
    adsAdapter.LoadInterstitial();
    // Taken after the close, so the time spent in the ad doesn't count towards the next wait.
    lastInterDateTime = clock.LocalNow();
    gameAnalytics.TrackAdAnalytics(Events::InterstitialShow, placement);
    OnAdsShown();
    co_return true;
}

Task<bool> AdsService::ShowRewardedAwaitable(std::string placement) {
    const auto claim = showing.TryEnter();
    if (!claim || !RewardedAvailable(placement)) co_return false;
    bool rewarded = false;
    // The reward is an event of its own, apart from the close. Capturing the local by reference
    // works because the subscription ends with this coroutine's frame.
    const Subscription reward = adsAdapter.RewardedRewardedEvent.Subscribe([&] {
        rewarded = true;
        lastRewardedDateTime = clock.LocalNow();
        gameAnalytics.TrackAdAnalytics(Events::RewardedShow, placement);
        OnAdsShown();
    });
    if (adsAdapter.IsRewardedAvailable()) gameAnalytics.TrackAdAnalytics(Events::RewardedStart, placement);

    const auto error =
        co_await Show(&IAdsAdapter::ShowRewarded, &adsAdapter.RewardedCloseEvent, &adsAdapter.RewardedFailedEvent);
    // Closing the video early is no failure: it gives false and tracks no fail event.
    if (!error) co_return rewarded;
    log.Error("{}", *error);
    gameAnalytics.TrackAdAnalytics(Events::RewardedFail, placement, {{Parameters::FailReason, *error}});
    co_return false;
}

Task<std::optional<std::string>> AdsService::Show(void (IAdsAdapter::*show)(), const Event<>* closed,
                                                  const Event<const std::string&>* failed) {
    // Both ends are subscribed before the show starts, as `PlaceholderAds` can report a failure
    // from inside the show call itself.
    const Completion<std::optional<std::string>> end;
    const Subscription close = closed->Subscribe([end] { end.Set(std::nullopt); });
    const Subscription failure = failed->Subscribe([end](const std::string& error) { end.Set(error); });
    OnAdsActive(true);
    // Runs also when the show throws. An exception that leaves a destructor would end the program,
    // so the listeners are called through `Guarded`.
    const ScopeExit uncover([this] { log.Guarded([this] { OnAdsActive(false); }); });
    (adsAdapter.*show)();
    co_return co_await end.Wait();
}

bool AdsAvailableService::HasConnection() const {
    return device.IsReachable();
}

}  // namespace services
