#pragma once

#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "engine/di/roles.h"
#include "services/ads/ads_adapter.h"

namespace services {

/// Applies the remote placement and timing rules, runs a show as a task and reports it to analytics. It knows nothing
/// of what the player has bought: screens call `CustomAdsService`.
class AdsService : public IInitializable {
public:
    AdsService(IAdsAdapter& adsAdapter, GameRemoteConfig& gameRemoteConfig, GameAnalytics& gameAnalytics,
               GameClock& clock, IDevice& device, Log& log);

    void Initialize() override;

    /// Whether the rules allow a video here, ready or not.
    bool RewardedAvailable(std::string_view placement) const;
    /// Whether videos are on and one is ready.
    bool RewardedAvailable() const;
    bool InterstitialAvailable(std::string_view placement) const;
    bool BannerAvailable() const;

    /// True if one was shown. While another ad is on the screen, both give false at once.
    Task<bool> ShowInterstitialAwaitable(std::string placement);
    /// True if the reward came before the video closed.
    Task<bool> ShowRewardedAwaitable(std::string placement);

    void LoadBanner(BannerFormat size, BannerPosition position) { adsAdapter.LoadBanner(size, position); }
    void ShowBanner() { adsAdapter.ShowBanner(); }
    void HideBanner() { adsAdapter.HideBanner(); }

    Event<> OnInterstitialReady;
    Event<bool> OnRewardedVideoAvailability;
    /// An interstitial has closed, or a video has earned its reward.
    Event<> OnAdsShown;
    /// With true before an ad covers the screen, and with false afterwards.
    Event<bool> OnAdsActive;
    Event<> OnBannerLoad;
    Event<const std::string&> OnBannerFailLoad;

private:
    /// Ends with the error's text, or with nothing when the ad has closed.
    Task<std::optional<std::string>> Show(void (IAdsAdapter::*show)(), const Event<>* closed,
                                          const Event<const std::string&>* failed);

    IAdsAdapter& adsAdapter;
    GameRemoteConfig& gameRemoteConfig;
    GameAnalytics& gameAnalytics;
    GameClock& clock;
    IDevice& device;
    Log& log;
    DateTime lastInterDateTime;
    DateTime lastRewardedDateTime;
    DateTime startAppDateTime;
    BusyFlag showing;
    Subscriptions subscriptions;
};

/// The rules of `AdsService`, for a caller that also insists on a network.
class AdsAvailableService {
public:
    AdsAvailableService(AdsService& adsService, IDevice& device) : adsService(adsService), device(device) {}

    bool HasConnection() const;
    bool IsRewardedAvailable(std::string_view placement) const {
        return HasConnection() && adsService.RewardedAvailable(placement);
    }
    bool IsInterstitialAvailable(std::string_view placement) const {
        return HasConnection() && adsService.InterstitialAvailable(placement);
    }

private:
    AdsService& adsService;
    IDevice& device;
};

}  // namespace services
