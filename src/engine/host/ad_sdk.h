#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace engine {

enum class BannerFormat { Standard };
enum class BannerPosition { Top, Bottom };

struct AdError {
    int code = 0;
    std::string description;
};

/// An ad-mediation SDK. Events come on the main thread, possibly before the call that caused them returns. Every show
/// ends in exactly one close or one failure.
class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    virtual void Initialize(const std::string& applicationKey, const std::vector<std::string>& adUnits) = 0;
    virtual void ValidateIntegration() {}
    virtual void TrackNetworkState() {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual void SetConsent(bool /*consent*/) {}
    virtual void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) {}

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadBanner(BannerFormat size, BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Event<> OnInterstitialReady;
    Event<> OnInterstitialOpened;
    Event<> OnInterstitialClosed;
    Event<const AdError&> OnInterstitialFailed;
    Event<bool> OnRewardedAvailability;
    Event<> OnRewarded;
    Event<> OnRewardedClosed;
    Event<const AdError&> OnRewardedFailed;
    Event<> OnBannerLoaded;
    Event<const AdError&> OnBannerFailed;
};

}  // namespace engine
