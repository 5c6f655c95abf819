/*
 * Passes the SDK's ad events on as the adapter's own and sends start-up, pause and consent calls
 * the other way. The events are connected in the constructor, while pauses reach the SDK only once
 * `Initialize` has run. One member holds the subscriptions of both.
 */
#include "services/ads/ads_adapter.h"

#include "core/flow/app_events_broadcaster.h"
#include "engine/host/host.h"

namespace services {

IronSourceAdsAdapter::IronSourceAdsAdapter(IAdSdk& sdk, Config& config, AppEventsBroadcaster& eventsBroadcaster,
                                           Log& log)
    : sdk(sdk),
      ironSourceAndroidKey(config.Get("ironSourceAndroidKey")),
      eventsBroadcaster(eventsBroadcaster),
      log(log) {
    // From the start, so that a show that comes too early still ends in its failure.
    subscriptions += sdk.OnInterstitialReady.Subscribe(std::ref(InterstitialAdReadyEvent));
    subscriptions += sdk.OnInterstitialOpened.Subscribe(std::ref(InterstitialAdOpenEvent));
    subscriptions += sdk.OnInterstitialClosed.Subscribe(std::ref(InterstitialAdCloseEvent));
    subscriptions += sdk.OnInterstitialFailed.Subscribe(
        [this](const AdError& error) { InterstitialAdFailEvent(error.description); });
    subscriptions += sdk.OnRewardedAvailability.Subscribe(std::ref(RewardedVideoAvailabilityChangedEvent));
    subscriptions += sdk.OnRewarded.Subscribe(std::ref(RewardedRewardedEvent));
    subscriptions += sdk.OnRewardedClosed.Subscribe(std::ref(RewardedCloseEvent));
    // Only this failure carries the code: code 1 with "No ad is ready" arrives as "1 : No ad is
    // ready", while interstitials and banners pass the bare description.
    subscriptions += sdk.OnRewardedFailed.Subscribe(
        [this](const AdError& error) { RewardedFailedEvent(fmt::format("{} : {}", error.code, error.description)); });
    subscriptions += sdk.OnBannerLoaded.Subscribe(std::ref(BannerShowEvent));
    subscriptions += sdk.OnBannerFailed.Subscribe([this](const AdError& error) { BannerFailEvent(error.description); });
}

void IronSourceAdsAdapter::Initialize() {
    sdk.Initialize(ironSourceAndroidKey, {"rewardedvideo", "banner", "interstitial"});
    sdk.ValidateIntegration();
    sdk.TrackNetworkState();
    // The first interstitial is requested here; `AdsService` asks for the next one after a close.
    sdk.LoadInterstitial();
    subscriptions += eventsBroadcaster.ApplicationPause.Subscribe([this](bool paused) { sdk.SetPaused(paused); });
    log.Info("Initialize IronSrc");
}

void IronSourceAdsAdapter::ShareData(bool status) {
    sdk.SetConsent(status);
    // The flag is the opposite of consent: a status of true sends the text for false.
    sdk.SetMetaData("do_not_sell", std::string(TrueOrFalse(!status)));
}

}  // namespace services
