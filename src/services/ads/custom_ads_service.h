#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "services/ads/placements.h"
#include "services/fwd.h"

namespace services {

/// Rewarded videos, as the shop sees them.
class IRewardedService {
public:
    virtual ~IRewardedService() = default;
    virtual bool IsRewardedAvailable(std::string_view placement) const = 0;
    /// True if the player has earned the reward.
    virtual Task<bool> ShowRewardedAsync(std::string placement) = 0;
};

/// The one ad service that screens call. It adds the two switches that the shop sells to the rules of `AdsService`.
/// One for the project.
class CustomAdsService : public IRewardedService, public IInitializable, public IDisposable {
public:
    CustomAdsService(AdsService& adsService, DataContainer& dataContainer, GameRemoteConfig& gameRemoteConfig,
                     Log& log);

    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }

    bool IsNoAds() const;
    bool IsRewardFree() const;
    bool IsRewardedAvailable() const;
    bool IsRewardedAvailable(std::string_view placement) const override;
    Task<bool> ShowRewardedAsync(std::string placement) override;
    /// True if one was shown. Never throws.
    Task<bool> ShowInterstitialAsync(std::string placement);

    /// True only while the count of interstitials is exactly the remote number. Whoever shows the popup resets it.
    bool CanShowNoAdsPopup() const;
    void ResetInterstitialCounter() { interstitialCount = 0; }

    /// Both write the saves at once.
    void SwitchOffAds();
    void SetRewardFree();

    Event<bool> RewardedVideoAvailabilityChanged;
    Event<> OnFreeReward;
    Event<> OnNoAds;
    /// With true before an ad covers the screen, and with false afterwards.
    Event<bool> OnAdsActive;

private:
    AdsService& adsService;
    DataContainer& dataContainer;
    GameRemoteConfig& gameRemoteConfig;
    Log& log;
    AdsData& adsData;
    int interstitialCount = 0;
    Subscriptions subscriptions;
};

}  // namespace services
