#pragma once

#include "engine/host/ad_sdk.h"
#include "engine/scene/component.h"
#include "services/fwd.h"

namespace services {

/// Stands in for the ad SDK on a device that has none. Its ads say what they are, need no network, and cover the
/// input and stop game time as real ones do. A video is a countdown that closes by itself with the reward.
class PlaceholderAds : public Component, public IAdSdk {
public:
    void Describe(Archive& archive) override;

    void Initialize(const std::string& applicationKey, const std::vector<std::string>& adUnits) override;
    bool IsInterstitialReady() const override { return initialized; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedAvailable() const override { return initialized; }
    void ShowRewarded() override;
    void LoadBanner(BannerFormat size, BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override { banner->SetActive(false); }
    void DestroyBanner() override { HideBanner(); }

protected:
    void OnLoad() override;

private:
    enum class Showing { Nothing, Interstitial, Rewarded };

    void Update() override;
    bool TryOpen(Showing kind);
    void Close();
    void ShowCountdown();

    float rewardedSeconds = 3;
    Node* cover = nullptr;
    Node* banner = nullptr;
    bool initialized = false;
    Showing showing = Showing::Nothing;
    float secondsLeft = 0;
    float timeScaleBefore = 1;
    int bannerPixels = 0;
};

}  // namespace services
