#pragma once

#include "engine/host/ad_sdk.h"
#include "services/share_data.h"

namespace services {

/// What the game needs of an ad SDK. `ShareData` is the consent to personalised ads.
class IAdsAdapter : public IShareData {
public:
    virtual void Initialize() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    /// Each show ends in exactly one close or one failure.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadBanner(BannerFormat size, BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Event<> InterstitialAdReadyEvent;
    Event<> InterstitialAdOpenEvent;
    Event<> InterstitialAdCloseEvent;
    Event<const std::string&> InterstitialAdFailEvent;
    Event<bool> RewardedVideoAvailabilityChangedEvent;
    Event<> RewardedRewardedEvent;
    Event<> RewardedCloseEvent;
    Event<const std::string&> RewardedFailedEvent;
    /// A banner has loaded.
    Event<> BannerShowEvent;
    Event<const std::string&> BannerFailEvent;
};

/// The adapter over the mediation SDK. The consent gate initialises it.
class IronSourceAdsAdapter final : public IAdsAdapter {
public:
    IronSourceAdsAdapter(IAdSdk& sdk, Config& config, AppEventsBroadcaster& eventsBroadcaster, Log& log);

    void Initialize() override;
    void ShareData(bool status) override;

    bool IsInterstitialReady() const override { return sdk.IsInterstitialReady(); }
    bool IsRewardedAvailable() const override { return sdk.IsRewardedAvailable(); }
    void LoadInterstitial() override { sdk.LoadInterstitial(); }
    void ShowInterstitial() override { sdk.ShowInterstitial(); }
    void ShowRewarded() override { sdk.ShowRewarded(); }
    void LoadBanner(BannerFormat size, BannerPosition position) override { sdk.LoadBanner(size, position); }
    void ShowBanner() override { sdk.ShowBanner(); }
    void HideBanner() override { sdk.HideBanner(); }
    void DestroyBanner() override { sdk.DestroyBanner(); }

private:
    IAdSdk& sdk;
    std::string ironSourceAndroidKey;
    AppEventsBroadcaster& eventsBroadcaster;
    Log& log;
    Subscriptions subscriptions;
};

}  // namespace services
