/*
 * Puts the two bought switches in front of `AdsService`: a free reward succeeds without a video,
 * and no-ads refuses interstitials. Other requests go through, and interstitials that were shown
 * are counted for the popup. A purchase changes the shared `AdsData`, saves it and then raises its
 * event.
 */
#include "services/ads/custom_ads_service.h"

#include "core/saves/data_container.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_service.h"
#include "services/remote_config/game_remote_config.h"

namespace services {

CustomAdsService::CustomAdsService(AdsService& adsService, DataContainer& dataContainer,
                                   GameRemoteConfig& gameRemoteConfig, Log& log)
    : adsService(adsService),
      dataContainer(dataContainer),
      gameRemoteConfig(gameRemoteConfig),
      log(log),
      adsData(dataContainer.GetData<AdsData>()) {}

void CustomAdsService::Initialize() {
    // With free rewards, listeners hear true even when the SDK has run out of videos.
    subscriptions += adsService.OnRewardedVideoAvailability.Subscribe(
        [this](bool available) { RewardedVideoAvailabilityChanged(IsRewardFree() || available); });
    subscriptions += adsService.OnAdsActive.Subscribe(std::ref(OnAdsActive));
}

bool CustomAdsService::IsNoAds() const {
    return adsData.NoAds;
}

bool CustomAdsService::IsRewardFree() const {
    return adsData.FreeReward;
}

bool CustomAdsService::IsRewardedAvailable() const {
    return IsRewardFree() || adsService.RewardedAvailable();
}

bool CustomAdsService::IsRewardedAvailable(std::string_view placement) const {
    // Two different questions: whether a video is ready, and whether the rules allow this
    // placement.
    return IsRewardFree() || (adsService.RewardedAvailable() && adsService.RewardedAvailable(placement));
}

Task<bool> CustomAdsService::ShowRewardedAsync(std::string placement) {
    if (IsRewardFree()) co_return true;
    co_return co_await adsService.ShowRewardedAwaitable(std::move(placement));
}

Task<bool> CustomAdsService::ShowInterstitialAsync(std::string placement) {
    if (IsNoAds()) co_return false;
    try {
        const bool shown = co_await adsService.ShowInterstitialAwaitable(std::move(placement));
        if (shown) ++interstitialCount;
        co_return shown;
    } catch (const std::exception& error) {
        log.Error("{}", error.what());
        co_return false;
    }
}

bool CustomAdsService::CanShowNoAdsPopup() const {
    // With a remote number of 3 this holds after the third interstitial and, without a reset, no
    // longer after the fourth.
    return !IsNoAds() && gameRemoteConfig.showNoAdsAfterEveryInterEnabled &&
           interstitialCount == gameRemoteConfig.showNoAdsAfterEveryInter;
}

void CustomAdsService::SwitchOffAds() {
    // Set before the event, as `BannerShowController` hides its banner on that event and checks
    // `NoAds` before a new load.
    adsData.NoAds = true;
    dataContainer.Save();
    OnNoAds();
}

void CustomAdsService::SetRewardFree() {
    adsData.FreeReward = true;
    dataContainer.Save();
    OnFreeReward();
}

}  // namespace services
