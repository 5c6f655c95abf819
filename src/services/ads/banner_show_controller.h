#pragma once

#include "engine/scene/component.h"
#include "services/colony_queries.h"

namespace services {

/// In pixels.
int BannerHeight(const Screen& screen);

/// Loads the banner once the player has come far enough, and publishes its height so that the interface can make room.
class BannerShowController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(AdsService& ads, CustomAdsService& customAds, DataContainer& dataContainer,
                   AppEventsBroadcaster& events, Lazy<IBannerProgress> colony);

protected:
    void Start() override;

private:
    void Update() override;
    bool IsBannerDue() const;
    void ShowBanner();
    void HideBanner();

    /// Seconds between two checks.
    float delay = 5;
    AdsService* adsService = nullptr;
    CustomAdsService* customAdsService = nullptr;
    AppEventsBroadcaster* eventsBroadcaster = nullptr;
    Lazy<IBannerProgress> progress;
    AdsData* adsData = nullptr;
    float timer = 0;
    bool isLoaded = false;
};

}  // namespace services
